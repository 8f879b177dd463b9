/*
 * Builds the level selection screen: a garden view and music, then a canvas with a title, a back
 * button, a scrolling strip of one card per level, and a loading panel. The card and back buttons
 * name operations of the LevelSelection component on the screen panel, which is also handed the
 * strip, the card buttons and the loading panel.
 */
#include <string>

#include "content/Scenes.h"
#include "content/menus/MenuParts.h"
#include "flow/LevelSelection.h"

namespace content {

using namespace platform;
using namespace menus;

namespace {

// The strip's geometry. The positions the strip is scrolled to (0, -1815, -2700) show the
// first levels, level 6 and level 9 at its left edge.
constexpr float kCardWidth = 280, kCardHeight = 320;
constexpr float kCardSpacing = 340;  // from one card's left edge to the next
constexpr float kStripMargin = 175;  // before the first card and after the last

SceneObject& LevelCard(World& world, SceneObject& strip, SceneObject& owner, int level) {
    // Levels count from 1, so level 1 stands at 175 and level 6 at 175 + 5 * 340 = 1875.
    float x = kStripMargin + (level - 1) * kCardSpacing;
    std::string name = "btnSelectLevel(" + std::to_string(level) + ")";
    SceneObject& card = UiButton(world, name, strip, "", owner, "LevelSelection", "btnSelectLevel",
                                 kLeft, x, 0, kCardWidth, kCardHeight, level);
    UiText(world, "Caption", card, "levels.card", kTop, 0, 24, 240, 40, 28);
    UiText(world, "Number", card, "", kCentre, 0, -10, 240, 130, 110)
        .GetComponent<TextLabel>()
        ->Show(std::to_string(level));
    MarkFocusStart(card);  // the open card furthest along in view takes the focus
    // The image gets only its tint here; the picture's name is set on LevelSelection as
    // lockSprite.
    SceneObject& lock = UiObject(world, "lock", card, kBottom, 0, -24, 84, 84);
    auto& picture = lock.AddComponent<Image>();
    picture.color = Color(0.95f, 0.88f, 0.7f, 1);
    return card;
}

}  // namespace

void BuildLevelSelection(World& world) {
    BuildGardenView(world, "LevelSelectionCamera");
    BackgroundMusic(world);
    SceneObject& canvas = MenuCanvas(world);
    SceneObject& screen = FullPanel(world, "LevelSelection", canvas, kShadeColor, true);
    auto& selection = screen.AddComponent<LevelSelection>();
    selection.BtnClickClip = "click";
    selection.lockSprite = "padlock";

    UiText(world, "LevelSelectionTitle", screen, "levels.title", kTop, 0, 34, 600, 60, 44);
    MarkBack(QuietButton(world, "btn_back", screen, "common.back", screen, "LevelSelection",
                         "btn_back", kTopLeft, 30, 34));

    // The last card adds its width, not a spacing: three levels would give 350 + 680 + 280 = 1310,
    // leaving 175 after the card that ends at 1135.
    float stripWidth = 2 * kStripMargin + (kLevelCount - 1) * kCardSpacing + kCardWidth;
    SceneObject& strip = UiObject(world, "Content", screen, kLeft, 0, 40, stripWidth,
                                  kCardHeight + 40, Color(1, 1, 1, 0.06f));
    selection.Content = Ref<ScrollContent>(&strip.AddComponent<ScrollContent>());
    for (int level = 1; level <= kLevelCount; ++level) {
        SceneObject& card = LevelCard(world, strip, screen, level);
        // Pushed in level order, so a level's button is at index level - 1.
        selection.levels.push_back(Ref<Button>(card.GetComponent<Button>()));
    }
    UiText(world, "StripHint", screen, "levels.strip-hint", kBottom, 0, -40, 900, 40, 22);

    SceneObject& loading = FullPanel(world, "loading", canvas, Color(0, 0, 0, 0.92f), false);
    UiText(world, "loadingText", loading, "common.loading", kCentre, 0, -20, 400, 60, 40);
    AddLoadingBar(world, loading, LevelSelection::kLoadingSeconds, 0, 40, 420);
    selection.loading = loading;
}

}  // namespace content
