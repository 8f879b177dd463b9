#include "content/Scenes.h"
#include "content/help/HelpParts.h"
#include "content/help/LevelHelp.h"
#include "flow/HintPanelManager.h"
#include "flow/HintsManager.h"

// The hint button and the hint panel: the level's current step, one card per paid hint (a
// button that asks for a video, and the slot where the hint's picture comes up), and a close
// button.
namespace content {

using namespace platform;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopRight{1, 0};
constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.92f};
constexpr Color kEmptySlot{1, 1, 1, 0.06f};
constexpr float kPanelWidth = 760, kPanelHeight = 500;
constexpr float kPanelY = 30;  // below the buttons along the top

}  // namespace

namespace help {

namespace {

// Which hint belongs to which level is fixed by the hints themselves.
const std::vector<PaidHint> kPaidHints[kLevelCount] = {
    {{2, "Show the key"}},
    {{3, "Show the water gun"}},
    {{4, "Show the napkin"}, {5, "Show the bottle"}},
    {{6, "Show the save point"}},
    {{7, "Show the torch"}, {8, "Show the batteries"}},
    {{9, "Show the oil pump"}, {10, "Show the apple"}},
    {},
    {{11, "Show the apple"}},
    {{12, "Show the plates"}},
};

}  // namespace

const std::vector<PaidHint>& PaidHintsOf(int level) {
    static const std::vector<PaidHint> kNone;
    return level >= 1 && level <= kLevelCount ? kPaidHints[level - 1] : kNone;
}

float CardX(int index, int count) {
    return (index - (count - 1) / 2.0f) * kCardWidth;
}

}  // namespace help

namespace {

void PanelTexts(World& world, SceneObject& panel, bool paidHints) {
    UiText(world, "HintPanelTitle", panel, "Hints", kCentre, 0, -212, 600, 44, 32);
    // The step messages sit in one place at the top; each level hands its own (GiveLevelHints).
    UiObject(world, "Steps", panel, kCentre, 0, -152, 700, 66);
    if (!paidHints) return;
    UiText(world, "VideoOffer", panel, "Watch a short video to see what to use:", kCentre, 0, -100,
           700, 28, 20);
}

void PaidHintCards(World& world, SceneObject& panel, SceneObject& hints, int level) {
    const auto& paid = help::PaidHintsOf(level);
    int count = static_cast<int>(paid.size());
    for (int i = 0; i < count; ++i) {
        float x = help::CardX(i, count);
        UiButton(world, "HintRewardedAd(" + std::to_string(paid[i].code) + ")", panel,
                 paid[i].label, hints, "HintsManager", "HintRewardedAd", kCentre, x, help::kButtonY,
                 help::kPictureWidth, 56, paid[i].code);
        UiObject(world, "PictureSlot", panel, kCentre, x, help::kPictureY, help::kPictureWidth,
                 help::kPictureHeight, kEmptySlot);
    }
}

}  // namespace

void BuildLevelHelp(World& world, SceneObject& canvas, SceneObject& hud, int level,
                    GamePlayRefs& refs) {
    SceneObject& holder = world.CreateObject("HintsManager");
    auto& hints = holder.AddComponent<HintsManager>();
    hints.Levels.resize(kLevelCount);
    BuildHintMessages(world, canvas, hints);

    help::BuildBriefing(world, canvas, hud);

    // On when the scene starts, so that its manager starts, shows the first step and closes it.
    SceneObject& panel = UiObject(world, "HintPanel", canvas, kCentre, 0, kPanelY, kPanelWidth,
                                  kPanelHeight, kPanel);
    panel.AddComponent<HintPanelManager>().Hints.resize(kLevelCount);
    PanelTexts(world, panel, !help::PaidHintsOf(level).empty());
    PaidHintCards(world, panel, holder, level);
    help::BuildHintPictures(world, panel, level, hints);
    MarkBack(UiButton(world, "CloseHints", panel, "Close", panel, "HintPanelManager", "CloseHints",
                      kCentre, 0, 218, 200, 50));

    hints.HintBtn = UiButton(world, "OpenHints", hud, "Hint", panel, "HintPanelManager",
                             "OpenHints", kTopRight, -440, 50, 140, 60);

    refs.hints = &holder;
    refs.hintPanel = &panel;
}

SceneObject& HintMessage(World& world, SceneObject& canvas, const std::string& name,
                         const std::string& text) {
    SceneObject& m = UiText(world, name, canvas, text, Vec2(0.5f, 0.2f), 0, 0, 700, 60, 30);
    m.SetActive(false);
    return m;
}

void BuildHintMessages(World& world, SceneObject& canvas, HintsManager& hints) {
    hints.WrongKeyMsg = HintMessage(world, canvas, "WrongKeyMsg", "That is the wrong key.");
    hints.PickKeyMsg = HintMessage(world, canvas, "PickKeyMsg", "Find the key first.");
    hints.YouMissedPan = HintMessage(world, canvas, "YouMissedPan", "You missed!");
}

void GiveLevelHints(World& world, const GamePlayRefs& refs, int level,
                    const std::vector<ObjectRef>& objects, const std::vector<std::string>& steps) {
    auto& hints = *refs.hints->GetComponent<HintsManager>();
    for (const ObjectRef& o : objects) hints.Levels[level - 1].Hints.push_back(o);

    SceneObject& area = *refs.hintPanel->FindChild("Steps");
    auto& panel = *refs.hintPanel->GetComponent<HintPanelManager>();
    for (size_t k = 0; k < steps.size(); ++k) {
        std::string name = "Level" + std::to_string(level) + "Step" + std::to_string(k + 1);
        SceneObject& step = UiText(world, name, area, steps[k], kCentre, 0, 0, 700, 66, 26);
        step.SetActive(false);
        panel.Hints[level - 1].LevelHint.emplace_back(step);
    }
}

}  // namespace content
