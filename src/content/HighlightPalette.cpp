#include "content/HighlightPalette.h"

#include "platform/Scene.h"
#include "platform/UserSettings.h"

namespace content {

using namespace platform;

namespace {

constexpr HighlightPalette kStandard{
    .outline = {1.0f, 0.85f, 0.1f, 1},
    .goal = {0.35f, 1.0f, 0.55f, 1},
    .mark = {1.0f, 0.85f, 0.3f, 1},
    .footprint = {0.12f, 0.09f, 0.07f, 1},
    .savePoint = {0.25f, 0.85f, 1.0f, 1},
    .savePointBeam = {0.55f, 0.95f, 1.0f, 0.45f},
    .savePointGem = {0.85f, 1.0f, 1.0f, 1},
};

// Blue against yellow is the one pair of hues a red-green weak eye keeps, and each highlight
// stands at its own brightness: a deep blue goal under a pale blue outline, a bright yellow
// mark, white save points and dark prints.
constexpr HighlightPalette kColourSafe{
    .outline = {0.45f, 0.5f, 1.0f, 1},
    .goal = {0.1f, 0.15f, 0.85f, 1},
    .mark = {0.8f, 0.9f, 0.2f, 1},
    .footprint = {0.12f, 0.09f, 0.07f, 1},
    .savePoint = {1.0f, 1.0f, 1.0f, 1},
    .savePointBeam = {1.0f, 1.0f, 1.0f, 0.45f},
    .savePointGem = {1.0f, 1.0f, 1.0f, 1},
};

}  // namespace

const HighlightPalette& StandardHighlights() {
    return kStandard;
}

const HighlightPalette& ColourSafeHighlights() {
    return kColourSafe;
}

const HighlightPalette& Highlights(const PreferenceStore& prefs) {
    return ReadSetting(prefs, setting::kColourSafeHighlights) == 1 ? kColourSafe : kStandard;
}

Color AuraColour(const HighlightPalette& palette, Highlight kind) {
    switch (kind) {
        case Highlight::Goal:
            return palette.goal;
        case Highlight::Mark:
            return palette.mark;
    }
    return palette.goal;
}

void ColourOutlines(World& world) {
    Color colour = Highlights(world.prefs()).outline;
    for (auto* outline : world.FindComponents<OutlineHighlight>(true)) outline->color = colour;
}

}  // namespace content
