#pragma once

#include <vector>

#include "content/GamePlayParts.h"

class HintsManager;

namespace content::help {

// One paid hint on a level's hint panel: the reward code its button arms.
struct PaidHint {
    int code;
};

// The key of a paid hint's words: its button ("show") and its picture's caption ("picture").
std::string PaidHintKey(int code, const char* part);

// The paid hints of `level`, one card each on its hint panel; empty for a level without any.
const std::vector<PaidHint>& PaidHintsOf(int level);

// The hint panel's cards: a button over the picture slot, side by side. Offsets from the
// panel's centre, reference pixels, +y down.
constexpr float kCardWidth = 330;
constexpr float kButtonY = -54;
constexpr float kPictureY = 90;
constexpr float kPictureWidth = 300, kPictureHeight = 190;
float CardX(int index, int count);

// The eleven hint pictures on the panel, each in the slot of its card on `level`'s panel, all
// switched off; wires them into `hints`.
void BuildHintPictures(platform::World& world, platform::SceneObject& panel, int level,
                       HintsManager& hints);

// The mission briefing with every level's text, and the button that brings it back.
void BuildBriefing(platform::World& world, platform::SceneObject& canvas,
                   platform::SceneObject& hud);

}  // namespace content::help
