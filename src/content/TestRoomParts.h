#pragma once

#include "platform/Scene.h"

namespace content {

// The save points, the padlocked door, the follower and the wheel of the test room, for the
// `player` the room has built; the follower's cue button goes on `canvas`.
void BuildLocksAndFollowers(platform::World& world, platform::SceneObject& player,
                            platform::SceneObject& canvas);

}  // namespace content
