/*
 * Builds the main menu scene: the garden view, the music, a canvas, and a "MainMenu" object whose
 * MainMenuUI component receives the presses from the home screen and the message boxes.
 * BuildMainMenu makes the view, the canvas and the component first, because the later builders
 * take references to them. Each builder then creates its own objects and stores the ones the
 * component works with in its fields. Panels and message boxes start switched off, so the home
 * screen is what shows at first.
 */
#include "content/Scenes.h"
#include "content/menus/MainMenuParts.h"
#include "content/menus/StoreLinks.h"
#include "flow/MainMenuUI.h"
#include "flow/ScoreScript.h"

namespace content {

using namespace platform;
using namespace menus;

namespace {

// The balance in the top corner: set by the menu at its start and kept up to date with every
// purchase and reward while the menu is open.
SceneObject& BuildCoinBox(World& world, SceneObject& parent, MainMenuUI& ui) {
    SceneObject& box =
        UiObject(world, "diamondImage", parent, kTopRight, -30, 30, 250, 64, kPanelColor);
    SceneObject& coin = UiObject(world, "CoinPicture", box, kLeft, 12, 0, 44, 44);
    auto& picture = coin.AddComponent<Image>();
    picture.sprite = "coin";
    picture.color = kGold;
    SceneObject& balance = UiText(world, "scores", box, "", kLeft, 66, 0, 170, 56, 32);
    // The same label goes to ui.scores and to the ScoreScript beside it, so both refer to the one
    // number on screen. It stays empty until one of them writes to it.
    ui.scores = Ref<TextLabel>(balance.GetComponent<TextLabel>());
    balance.AddComponent<ScoreScript>().textScore = ui.scores;
    return box;
}

void BuildHomeButtons(World& world, SceneObject& parent, SceneObject& menu) {
    // `op` is both the object's name and the MainMenuUI operation that a press calls, so it can't
    // be changed for looks alone. From the shop down, the buttons stand 76 apart and are 64 high,
    // which leaves 12 between them.
    auto button = [&](const char* op, const char* label, float y, float height = 64) {
        return &UiButton(world, op, parent, label, menu, "MainMenuUI", op, kLeft, 60, y, 340,
                         height);
    };
    MarkFocusStart(*button("btn_Play", "menu.play", -185, 90));
    button("Shop_Pan", "menu.shop", -85);
    button("SettingButton", "menu.settings", -9);
    button("CoinRewardAd", "menu.free-coins", 67);
    SceneObject* rate = button("btn_rate_Now", "menu.rate", 143);
    SceneObject* more = button("btn_More_Fun", "menu.more-games", 219);
    for (SceneObject* quiet : {rate, more}) quiet->Require<RectLayout>().background = kQuietButton;
    MarkBack(QuietButton(world, "EXITPannel", parent, "menu.exit", menu, "MainMenuUI", "EXITPannel",
                         kLeft, 60, 295, 340, 64));
}

void BuildExitAndMessages(World& world, SceneObject& canvas, SceneObject& menu, MainMenuUI& ui) {
    SceneObject& exit = FullPanel(world, "ExitPanel", canvas, kShadeColor, false);
    SceneObject& box = MessageBox(world, "ExitBox", exit, "menu.exit.title", "menu.exit.text");
    // MessageBox hands its box back switched off. Here ui.ExitPanel refers to the shade around the
    // box, so the box has to be on already, or opening the panel would bring up the shade alone.
    box.SetActive(true);
    UiButton(world, "GameExit", box, "menu.exit.quit", menu, "MainMenuUI", "GameExit", kBottom, 130,
             -50, 220, 60);
    // Staying is the safe choice: where the focus starts, and what Escape picks.
    MarkFocusStart(MarkBack(QuietButton(world, "CloseExit", box, "menu.exit.stay", menu,
                                        "MainMenuUI", "CloseExit", kBottom, -130, -50, 220, 60)));
    ui.ExitPanel = exit;

    SceneObject& noNet = MessageBox(world, "InternetNotConnected", canvas,
                                    "menu.no-connection.title", "menu.no-connection.text");
    SceneObject& noAds =
        MessageBox(world, "ADSNotAvailable", canvas, "menu.no-video.title", "menu.no-video.text");
    // Both boxes bind their button to the same operation, with nothing in the binding to tell
    // which of the two was open.
    for (SceneObject* box2 : {&noNet, &noAds})
        MarkFocusStart(MarkBack(UiButton(world, "OffPannel", *box2, "common.ok", menu, "MainMenuUI",
                                         "OffPannel", kBottom, 0, -50, 200, 60)));
    ui.InternetNotConnected = noNet;
    ui.ADSNotAvailable = noAds;
}

}  // namespace

void BuildMainMenu(World& world) {
    SceneObject& camera = BuildGardenView(world, "NeighborCamera");
    AudioSource& music = BackgroundMusic(world);
    SceneObject& canvas = MenuCanvas(world);

    SceneObject& menu = world.CreateObject("MainMenu");
    auto& ui = menu.AddComponent<MainMenuUI>();
    ui.BtnClickClip = "click";
    ui.NeighborCamera = camera;
    ui.rateUsUrl = kRateUsUrl;
    ui.moreGamesUrl = kMoreGamesUrl;

    SceneObject& home = UiObject(world, "Home", canvas, kTopLeft, 0, 0, 1280, 720);
    UiText(world, "GameTitle", home, "game.title", kTopLeft, 40, 30, 520, 80, 60);
    ui.diamondImage = BuildCoinBox(world, home, ui);
    BuildHomeButtons(world, home, menu);

    // The shop's slot stays null here: BuildShopPanel makes the shop object itself and fills the
    // slot in its own copy.
    MainMenuRefs refs{&canvas, &menu, &ui, nullptr};
    BuildShopPanel(world, refs);
    BuildPreviewPanels(world, refs);
    BuildSettingsPanel(world, refs, music);
    BuildExitAndMessages(world, canvas, menu, ui);

    SceneObject& loading = FullPanel(world, "loading", canvas, Color(0, 0, 0, 0.9f), false);
    UiText(world, "loadingText", loading, "common.loading", kCentre, 0, 0, 400, 60, 40);
    ui.loading = loading;
}

}  // namespace content
