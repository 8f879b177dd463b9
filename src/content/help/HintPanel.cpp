#include "content/Scenes.h"
#include "content/help/HelpParts.h"
#include "content/help/LevelHelp.h"
#include "flow/HintPanelManager.h"
#include "flow/HintsManager.h"
#include "flow/LevelTexts.h"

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
    {{2}}, {{3}}, {{4}, {5}}, {{6}}, {{7}, {8}}, {{9}, {10}}, {}, {{11}}, {{12}},
};

}  // namespace

std::string PaidHintKey(int code, const char* part) {
    return "hint." + std::to_string(code) + "." + part;
}

const std::vector<PaidHint>& PaidHintsOf(int level) {
    static const std::vector<PaidHint> kNone;
    return level >= 1 && level <= kLevelCount ? kPaidHints[level - 1] : kNone;
}

float CardX(int index, int count) {
    return (index - (count - 1) / 2.0f) * kCardWidth;
}

}  // namespace help

namespace {

// Every level's steps, in one place at the top of the panel: as many as the English table has
// words for ("level.07.step.1" and on), first step first.
void LevelSteps(World& world, SceneObject& panel) {
    SceneObject& area = *panel.FindChild("Steps");
    auto& manager = panel.Require<HintPanelManager>();
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int k = 1;; ++k) {
            std::string key = LevelTextKey(level, "step." + std::to_string(k));
            if (!world.texts().HasEnglish(key)) break;
            std::string name = "Level" + std::to_string(level) + "Step" + std::to_string(k);
            SceneObject& step = UiText(world, name, area, key, kCentre, 0, 0, 700, 66, 26);
            step.SetActive(false);
            manager.Hints[level - 1].LevelHint.emplace_back(step);
        }
    }
}

void PanelTexts(World& world, SceneObject& panel, bool paidHints) {
    UiText(world, "HintPanelTitle", panel, "hints.title", kCentre, 0, -212, 600, 44, 32);
    // The step messages sit in one place at the top; each level hands its own (GiveLevelHints).
    UiObject(world, "Steps", panel, kCentre, 0, -152, 700, 66);
    if (!paidHints) return;
    UiText(world, "VideoOffer", panel, "hints.video-offer", kCentre, 0, -100, 700, 28, 20);
}

void PaidHintCards(World& world, SceneObject& panel, SceneObject& hints, int level) {
    const auto& paid = help::PaidHintsOf(level);
    int count = static_cast<int>(paid.size());
    for (int i = 0; i < count; ++i) {
        float x = help::CardX(i, count);
        UiButton(world, "HintRewardedAd(" + std::to_string(paid[i].code) + ")", panel,
                 help::PaidHintKey(paid[i].code, "show"), hints, "HintsManager", "HintRewardedAd",
                 kCentre, x, help::kButtonY, help::kPictureWidth, 56, paid[i].code);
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
    LevelSteps(world, panel);
    PaidHintCards(world, panel, holder, level);
    help::BuildHintPictures(world, panel, level, hints);
    MarkBack(UiButton(world, "CloseHints", panel, "common.close", panel, "HintPanelManager",
                      "CloseHints", kCentre, 0, 218, 200, 50));

    hints.HintBtn =
        WithIcon(world,
                 UiButton(world, "OpenHints", hud, "hints.open", panel, "HintPanelManager",
                          "OpenHints", kTopRight, -440, 50, 140, 60),
                 "hint");

    refs.hints = &holder;
    refs.hintPanel = &panel;
}

SceneObject& HintMessage(World& world, SceneObject& canvas, const std::string& name,
                         const std::string& key) {
    // Low in the view, on a dark band: clear of the faces and the goals the view is centred on.
    SceneObject& m = UiText(world, name, canvas, key, Vec2(0.5f, 0.74f), 0, 0, 620, 56, 30);
    auto& band = m.Require<RectLayout>();
    band.background = Color(0.05f, 0.06f, 0.1f, 0.55f);
    band.passesPointer = true;
    m.SetActive(false);
    return m;
}

void BuildHintMessages(World& world, SceneObject& canvas, HintsManager& hints) {
    hints.WrongKeyMsg = HintMessage(world, canvas, "WrongKeyMsg", "message.wrong-key");
    hints.PickKeyMsg = HintMessage(world, canvas, "PickKeyMsg", "message.find-key");
    hints.YouMissedPan = HintMessage(world, canvas, "YouMissedPan", "message.missed");
}

void GiveLevelHints(const GamePlayRefs& refs, int level, const std::vector<ObjectRef>& objects) {
    auto& hints = *refs.hints->GetComponent<HintsManager>();
    for (const ObjectRef& o : objects) hints.Levels[level - 1].Hints.push_back(o);
}

}  // namespace content
