#pragma once

#include <string>
#include <vector>

#include "content/GamePlayParts.h"

class HintsManager;

namespace content {

// The help of the gameplay screen, built before the levels: the mission briefing, the hint
// button, the hint panel with the paid-hint buttons of `level` (the level the scene is built
// for) and their pictures, and the message panels the fixtures switch on. Fills `refs.hints`
// and `refs.hintPanel`.
void BuildLevelHelp(platform::World& world, platform::SceneObject& canvas,
                    platform::SceneObject& hud, int level, GamePlayRefs& refs);

// A one-line message in the upper middle of the screen, switched off.
platform::SceneObject& HintMessage(platform::World& world, platform::SceneObject& canvas,
                                   const std::string& name, const std::string& key);
// The messages that the fixtures and the hit reactions switch on, wired into `hints`.
void BuildHintMessages(platform::World& world, platform::SceneObject& canvas, HintsManager& hints);

// What a level hands the hint system: the objects its paid hints outline or switch on, in the
// order the hints name them; its hint panel's steps are the level's "step.1" and on in the text
// tables. Level builders say it as `set.Hints(...)`.
void GiveLevelHints(const GamePlayRefs& refs, int level,
                    const std::vector<platform::ObjectRef>& objects);

}  // namespace content
