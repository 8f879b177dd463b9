#include "content/Scenes.h"
#include "content/help/HelpParts.h"
#include "flow/LevelTexts.h"
#include "flow/MissionUI.h"

// The mission briefing: what each level asks of the player, in a word or two more than its
// first prompt (its words are the level's "mission" in the text tables). It comes up over the
// opening and can be called back from the screen's corner.
namespace content::help {

using namespace platform;

namespace {

constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.9f};

}  // namespace

void BuildBriefing(World& world, SceneObject& canvas, SceneObject& hud) {
    constexpr Vec2 kCentre{0.5f, 0.5f};
    SceneObject& holder = world.CreateObject("MissionUI", &canvas);
    auto& mission = holder.AddComponent<MissionUI>();
    for (int level = 1; level <= kLevelCount; ++level)
        mission.missions.push_back(LevelTextKey(level, "mission"));

    // Between the buttons along the top and the prompts' band at the bottom, so that prompt 1
    // can come up while the briefing is still open.
    SceneObject& panel =
        UiObject(world, "panelMission", holder, Vec2(0.5f, 0), 0, 125, 760, 250, kPanel);
    UiText(world, "MissionTitle", panel, "briefing.title", kCentre, 0, -88, 600, 44, 32);
    SceneObject& text = UiText(world, "txtMission", panel, "", kCentre, 0, -15, 700, 90, 26);
    MarkFocusStart(MarkBack(UiButton(world, "btnCloseBriefing", panel, "briefing.go", holder,
                                     "MissionUI", "btnCloseBriefing", kCentre, 0, 82, 220, 56)));
    panel.SetActive(false);
    mission.panelMission = panel;
    mission.txtMission = text.GetComponent<TextLabel>();

    WithIcon(world,
             UiButton(world, "btnOpenBriefing", hud, "briefing.open", holder, "MissionUI",
                      "btnOpenBriefing", Vec2(1, 0), -600, 50, 150, 60),
             "mission");
}

}  // namespace content::help
