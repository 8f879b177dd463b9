#include "content/Scenes.h"
#include "content/help/HelpParts.h"
#include "flow/MissionUI.h"

// The mission briefing: what each level asks of the player, in a word or two more than its
// first prompt. It comes up over the opening and can be called back from the screen's corner.
namespace content::help {

using namespace platform;

namespace {

constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.9f};

const char* const kMissions[kLevelCount] = {
    "Sneak in, pinch the white key and set off the fire alarm. While he is busy outside, "
    "slip out of the back door.",
    "Open the door he keeps watch on while he is away, grab the water gun and give him a "
    "good soaking.",
    "Find the napkin, then hit him with a water bottle. Aim well: you only get two throws!",
    "Slip in at the back door, take his map and stand on the spot it marks. Then get out the "
    "way you came.",
    "The lights are out! Find the torch and two batteries for it, then make for the glow.",
    "Oil the floor in the marked spot, hide while he takes a tumble, then grab the apple.",
    "He is in bed with a cold. Take him his medicine, then help yourself to the apple juice.",
    "Follow the save points to the kitchen and grab his prize apple. After the last one he "
    "keeps a sharper eye out.",
    "Two hits with a plate and he runs for it. Miss once and he comes straight for you!",
    "The kids are shut in the store room. Let them out, then get clear of the house.",
    "Get to his computer, find his password and type it in.",
    "Crack the letter lock on the kitchen locker, then find the torch and batteries in the "
    "dark.",
    "Trap him in a bubble from the bubble gun. When it lets him go, run for the glow.",
    "Keep out of his way until the bottle turns up, then make for the glowing way out.",
    "Hit him with something he will not forget and scare him out of his own house.",
    "Take a good look round, run the checkpoints, then grab an apple or a cola.",
    "Switch off his TV, grab the fry pan and bop him with it. Then follow the checkpoints out.",
    "Oil the floor, hide while he slips, then run the checkpoints to the way out.",
    "Spread the powder in the marked spot, then race the checkpoints. From then on he hears "
    "you wherever you are!",
    "Bubble him again, and when he drops, make for the glow.",
    "Follow the five save points up to the junk room by his study, then grab the cola or the "
    "apple. After the fifth he listens for every creak!",
    "He is at his lunch. Follow the save points the long way round, then grab the apple or the "
    "cola from his kitchen.",
    "Set off the fire alarm to send him out of the house, then open the living-room door so the "
    "kids can get their ball back.",
    "Another letter lock! Crack it, then find the torch and batteries in the dark.",
    "The kids are guarding the house now! Reach the goal twice and they wave you goodbye. "
    "The last prank!",
};

}  // namespace

void BuildBriefing(World& world, SceneObject& canvas, SceneObject& hud) {
    constexpr Vec2 kCentre{0.5f, 0.5f};
    SceneObject& holder = world.CreateObject("MissionUI", &canvas);
    auto& mission = holder.AddComponent<MissionUI>();
    mission.missions.assign(std::begin(kMissions), std::end(kMissions));

    // Between the buttons along the top and the prompts' band at the bottom, so that prompt 1
    // can come up while the briefing is still open.
    SceneObject& panel =
        UiObject(world, "panelMission", holder, Vec2(0.5f, 0), 0, 125, 760, 250, kPanel);
    UiText(world, "MissionTitle", panel, "Your mission", kCentre, 0, -88, 600, 44, 32);
    SceneObject& text = UiText(world, "txtMission", panel, "", kCentre, 0, -15, 700, 90, 26);
    MarkFocusStart(MarkBack(UiButton(world, "btnCloseBriefing", panel, "Let's go!", holder,
                                     "MissionUI", "btnCloseBriefing", kCentre, 0, 82, 220, 56)));
    panel.SetActive(false);
    mission.panelMission = panel;
    mission.txtMission = text.GetComponent<TextLabel>();

    UiButton(world, "btnOpenBriefing", hud, "Mission", holder, "MissionUI", "btnOpenBriefing",
             Vec2(1, 0), -600, 50, 150, 60);
}

}  // namespace content::help
