#include "ads/MainGameManager.h"
#include "content/GamePlayParts.h"
#include "content/HighlightPalette.h"
#include "content/Scenes.h"
#include "content/help/LevelHelp.h"
#include "flow/DialogueText.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/Preferences.h"
#include "flow/ScoreScript.h"
#include "flow/dialoges.h"
#include "platform/nav/NavigationSystem.h"

namespace content {

using namespace platform;

namespace {

// Anchors are fractions of the parent's area with y growing downward, so offsets from the right
// edge are negative, as in -60 for the pause button.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 0};
constexpr Vec2 kTopRight{1, 0};
constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.88f};

SceneObject& Panel(World& world, const std::string& name, SceneObject& canvas,
                   const std::string& titleKey, bool active) {
    SceneObject& p = UiObject(world, name, canvas, kCentre, 0, 0, 640, 420, kPanel);
    UiText(world, name + "Title", p, titleKey, kCentre, 0, -150, 600, 60, 44);
    p.SetActive(active);
    return p;
}

// Pointers to the parts of the HUD that later stages need; they are borrowed from the world, which
// created the objects.
struct Hud {
    SceneObject* canvas;
    SceneObject* pnGamePlay;
    SceneObject* playerControls;
};

Hud BuildHud(World& world, SceneObject& gm) {
    SceneObject& canvas = world.CreateObject("Canvas");
    auto& frame = canvas.AddComponent<RectLayout>();
    frame.anchor = kTopLeft;
    frame.width = 1280;
    frame.height = 720;
    SceneObject& pnGamePlay = UiObject(world, "pnGamePlay", canvas, kTopLeft, 0, 0, 1280, 720);
    SceneObject& controls =
        UiObject(world, "playerControls", pnGamePlay, kTopLeft, 0, 0, 1280, 720);
    controls.AddComponent<TouchLayout>();
    // In play the keyboard walks and the controller's stick moves: the view's buttons are for the
    // pointer, and Escape (or B) pauses.
    SkipFocus(pnGamePlay);
    SceneObject& pause = MarkBack(UiButton(world, "btn_pause", pnGamePlay, "", gm, "GameManager",
                                           "btn_pause", kTopRight, -60, 50, 72, 72));
    UiIcon(world, "PauseIcon", pause, "pause", Vec2(0.5f, 0.5f), 0, 0, 44);
    UiButton(world, "LevelSkip", pnGamePlay, "play.skip", gm, "GameManager", "LevelSkip", kTopRight,
             -220, 50, 200, 60);
    // Clear of the buttons along the top even in the narrowest (4:3) window, on a dark band so
    // that the white count reads over a pale wall or the sky.
    UiObject(world, "CoinBand", pnGamePlay, kTopLeft, 24, 46, 150, 58, Color(0, 0, 0, 0.35f));
    UiIcon(world, "CoinIcon", pnGamePlay, "coin", kTopLeft, 34, 53, 44, Color(1, 0.8f, 0.2f, 1));
    UiText(world, "textScore", pnGamePlay, "", kTopLeft, 76, 50, 110, 50, 32);
    return {&canvas, &pnGamePlay, &controls};
}

void BuildPanels(World& world, GameManager& manager, SceneObject& gm, SceneObject& canvas) {
    SceneObject& pause = Panel(world, "pnPause", canvas, "play.paused", false);
    MarkFocusStart(MarkBack(UiButton(world, "btn_resume", pause, "play.resume", gm, "GameManager",
                                     "btn_resume", kCentre, 0, -40)));
    UiButton(world, "btn_Replay", pause, "play.replay", gm, "GameManager", "btn_Replay", kCentre, 0,
             40);
    UiButton(world, "btn_MainMenu", pause, "play.main-menu", gm, "GameManager", "btn_MainMenu",
             kCentre, 0, 120);

    SceneObject& complete = Panel(world, "pnLevelComplete", canvas, "play.complete.title", false);
    SceneObject& levelComp =
        UiText(world, "levelComp", complete, "play.complete.text", kCentre, 0, -70, 600, 50);
    // The end of the game says more, in the room the next level's button leaves it.
    SceneObject& gameComp =
        UiText(world, "GameComp", complete, "play.complete.last", kCentre, 0, -35, 600, 130);
    gameComp.SetActive(false);
    SceneObject& next = MarkFocusStart(UiButton(world, "btn_Next", complete, "play.next", gm,
                                                "GameManager", "btn_Next", kCentre, 0, 10));
    UiButton(world, "btn_Replay", complete, "play.replay", gm, "GameManager", "btn_Replay", kCentre,
             0, 90);
    MarkBack(UiButton(world, "btn_MainMenu", complete, "play.main-menu", gm, "GameManager",
                      "btn_MainMenu", kCentre, 0, 170));

    SceneObject& over = Panel(world, "pnGameOver", canvas, "play.caught.title", false);
    MarkFocusStart(UiButton(world, "btn_Replay", over, "play.try-again", gm, "GameManager",
                            "btn_Replay", kCentre, 0, -40));
    UiButton(world, "LevelSkip", over, "play.skip", gm, "GameManager", "LevelSkip", kCentre, 0, 40);
    MarkBack(UiButton(world, "btn_MainMenu", over, "play.main-menu", gm, "GameManager",
                      "btn_MainMenu", kCentre, 0, 120));

    SceneObject& noNet = Panel(world, "InternetNotAvailable", canvas, "play.no-internet", false);
    MarkFocusStart(MarkBack(UiButton(world, "AdsNotAvai", noNet, "common.ok", gm, "GameManager",
                                     "AdsNotAvai", kCentre, 0, 60)));
    SceneObject& noAds = Panel(world, "AdsNotAvailable", canvas, "play.no-video", false);
    MarkFocusStart(MarkBack(UiButton(world, "AdsNotAvai", noAds, "common.ok", gm, "GameManager",
                                     "AdsNotAvai", kCentre, 0, 60)));
    SceneObject& loading =
        UiObject(world, "loading", canvas, kTopLeft, 0, 0, 1280, 720, Color(0, 0, 0, 0.9f));
    UiText(world, "loadingText", loading, "common.loading", kCentre, 0, 0, 400, 60, 40);
    loading.SetActive(false);

    manager.pnLevelComplete = complete;
    manager.pnGameOver = over;
    manager.pnPause = pause;
    manager.nextButton = next;
    manager.levelComp = levelComp;
    manager.GameComp = gameComp;
    manager.InternetNotAvailable = noNet;
    manager.AdsNotAvailable = noAds;
    manager.NextBtn = next;
    manager.loading = loading;
}

void BuildPrompts(World& world, SceneObject& canvas, GamePlayRefs& refs) {
    SceneObject& holder = world.CreateObject("Dialogs", &canvas);
    auto& prompts = holder.AddComponent<dialoges>();
    ObjectRef* slots[] = {&prompts.Dialouge1, &prompts.Dialouge2, &prompts.Dialouge3,
                          &prompts.Dialouge4};
    for (int i = 0; i < 4; ++i) {
        std::string name = "Dialouge" + std::to_string(i + 1);
        SceneObject& panel =
            UiObject(world, name, holder, Vec2(0.5f, 0.8f), 0, -40, 900, 180, kPanel);
        // Above the close button's top, so the words at the largest text size never reach it.
        SceneObject& text = UiText(world, "DialogText", panel, "", kCentre, 0, -28, 860, 104, 28);
        text.Require<TextLabel>().followsTextSize = true;
        auto& words = panel.AddComponent<DialogueText>();
        words.label = text.GetComponent<TextLabel>();
        words.slot = i + 1;
        MarkFocusStart(MarkBack(UiButton(world, "Dialogesoff", panel, "common.ok", holder,
                                         "dialoges", "Dialogesoff", kCentre, 330, 55, 160, 56)));
        panel.SetActive(false);
        *slots[i] = panel;
        refs.prompts[i] = &panel;
    }
    refs.dialogs = &holder;
}

// A level whose scenario brings the player in when prompt 1 is closed has the prompt's close
// button call it as well.
void BindPromptOneClose(SceneObject& levelRoot, const GamePlayRefs& refs) {
    const Component& scenario = *levelRoot.components().front();
    if (!scenario.Info().Operation("Dialog1Close")) return;
    SceneObject& close = *refs.prompts[0]->FindChild("Dialogesoff");
    close.Require<Button>().Bind(levelRoot, scenario.Info().name, "Dialog1Close");
}

// Picks the level that gets the help and the extra prompt binding; every level's content is built
// regardless. A test level wins over the stored one, and without Preferences it is level 1.
int LevelToBuild(const LevelManager& lm) {
    int level = lm.testLevel ? lm.testLevelNum
                             : (Preferences::Instance ? Preferences::Instance->Level() : 1);
    // Callers use the result minus 1 as an index, so it is held within 1 to kLevelCount: a stored
    // 0 becomes 1, and kLevelCount + 1 becomes kLevelCount.
    return level < 1 ? 1 : level > kLevelCount ? kLevelCount : level;
}

}  // namespace

void BuildGamePlayScene(World& world) {
    SceneObject& sun = world.CreateObject("Sun");
    sun.SetRotation(Euler(50, -30, 0));
    auto& light = sun.AddComponent<Light>();
    light.kind = LightKind::Directional;
    light.color = Color(1.0f, 0.96f, 0.88f, 1);
    sun.AddComponent<SceneLook>();

    SceneObject& gm = world.CreateObject("GameManager");
    auto& manager = gm.AddComponent<GameManager>();
    auto& levels = gm.AddComponent<LevelManager>();
    levels.respawnPlayer = true;
    auto& score = gm.AddComponent<ScoreScript>();

    GamePlayRefs refs;
    Hud hud = BuildHud(world, gm);
    BuildSoundCaptions(world, *hud.canvas);
    refs.canvas = hud.canvas;
    refs.playerControls = hud.playerControls;
    manager.pnGamePlay = hud.pnGamePlay;
    manager.playerControls = hud.playerControls;
    score.textScore = world.Find("textScore")->GetComponent<TextLabel>();

    // The canvas draws in the order it is built, and the topmost panel takes the keys: the
    // prompts come first, so that the hints or the briefing the player opens over a prompt, and
    // the pause and end panels, cover it.
    BuildPrompts(world, *hud.canvas, refs);
    BuildLevelHelp(world, *hud.canvas, *hud.pnGamePlay, LevelToBuild(levels), refs);

    refs.house = &BuildHouse(world);
    refs.player = &BuildPlayer(world, *hud.playerControls);
    refs.playerthings = &world.CreateObject("Playerthings");
    refs.enemy = &BuildNeighbour(world);
    levels.Player = refs.player;

    for (int n = 1; n <= kLevelCount; ++n) {
        SceneObject& root = world.CreateObject("Level" + std::to_string(n));
        root.SetActive(false);
        SceneObject& spawn = world.CreateObject("Spawn" + std::to_string(n));
        spawn.SetPosition(Vec3(0, 0, -12));
        levels.Levels.push_back(root);
        levels.playerSpawns.push_back(spawn);
    }
    BuildPanels(world, manager, gm, *hud.canvas);
    for (int n = 1; n <= kLevelCount; ++n) {
        refs.spawn = levels.playerSpawns[n - 1].get();
        BuildLevel(world, n, *levels.Levels[n - 1], refs);
    }
    BindPromptOneClose(*levels.Levels[LevelToBuild(levels) - 1], refs);
    ColourOutlines(world);
    // The house's mesh is made with the load in every level. Levels without a neighbour would
    // otherwise leave the navigation to be made on its first use, a neighbour coming in later
    // or a path asked for, and building the mesh then stalls that frame of play.
    world.System<NavigationSystem>();
}

}  // namespace content
