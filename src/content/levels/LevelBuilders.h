#pragma once

#include "content/GamePlayParts.h"

namespace content {

// One builder per level, each in its own file.
void BuildLevel01(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel02(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel03(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel04(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel05(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel06(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel07(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel08(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel09(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel10(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel11(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel12(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel13(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel14(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel15(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel16(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel17(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel18(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel19(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel20(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel21(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel22(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel23(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel24(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);
void BuildLevel25(platform::World& world, platform::SceneObject& root, const GamePlayRefs& refs);

}  // namespace content
