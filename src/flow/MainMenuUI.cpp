/*
 * Runs the main menu: it resets the world's audio and time, shows the coin balance, switches
 * panels on and off, and stores which neighbour the gameplay scene will show. Awake publishes the
 * instance and the menu flags, then Start works through Preferences::Instance and
 * MainGameManager::instance, which must both be set by then. The balance itself lives in the store
 * under "score"; myscore is the copy that ShowScore prints, so a change goes to the store first,
 * then to the copy, then to the label.
 */
#include "flow/MainMenuUI.h"

#include <array>

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "flow/Coins.h"
#include "flow/GameManager.h"
#include "flow/Preferences.h"

using QuolbMonetization::MonetizationManager;

// The strings are the names under which fields and operations are registered, separate from the
// C++ names. Some differ by a single underscore: Character1 and Character_1 belong to different
// sets of models, and Charact_4 and Charact4 are different operations.
void MainMenuUI::Describe(platform::ClassBuilder<MainMenuUI>& c) {
    c.Field("BtnClickClip", &MainMenuUI::BtnClickClip);
    c.Field("settingsPanel", &MainMenuUI::settingsPanel);
    c.Field("ExitPanel", &MainMenuUI::ExitPanel);
    c.Field("InternetNotConnected", &MainMenuUI::InternetNotConnected);
    c.Field("ADSNotAvailable", &MainMenuUI::ADSNotAvailable);
    c.Field("ShopPanel", &MainMenuUI::ShopPanel);
    c.Field("scores", &MainMenuUI::scores);
    c.Field("myscore", &MainMenuUI::myscore);
    c.Field("NeighborCamera", &MainMenuUI::NeighborCamera);
    c.Field("PreviewNeighborPanel", &MainMenuUI::PreviewNeighborPanel);
    c.Field("PreviewNeighborPanel1", &MainMenuUI::PreviewNeighborPanel1);
    c.Field("Character1", &MainMenuUI::Character1);
    c.Field("Character2", &MainMenuUI::Character2);
    c.Field("Character3", &MainMenuUI::Character3);
    c.Field("Character4", &MainMenuUI::Character4);
    c.Field("Character5", &MainMenuUI::Character5);
    c.Field("Character_1", &MainMenuUI::Character_1);
    c.Field("Character_2", &MainMenuUI::Character_2);
    c.Field("Character_3", &MainMenuUI::Character_3);
    c.Field("Character_4", &MainMenuUI::Character_4);
    c.Field("Character_5", &MainMenuUI::Character_5);
    c.Field("diamondImage", &MainMenuUI::diamondImage);
    c.Field("loading", &MainMenuUI::loading);
    c.Field("rateUsUrl", &MainMenuUI::rateUsUrl);
    c.Field("moreGamesUrl", &MainMenuUI::moreGamesUrl);
    c.Op("btn_Play", &MainMenuUI::btn_Play);
    c.Op("PlayButton", &MainMenuUI::PlayButton);
    c.Op("btn_RemoveAds", &MainMenuUI::btn_RemoveAds);
    c.Op("PlaySound", &MainMenuUI::PlaySound);
    c.Op("Shop_Pan", &MainMenuUI::Shop_Pan);
    c.Op("PreviewNeighbor_Pan", &MainMenuUI::PreviewNeighbor_Pan);
    c.Op("PreviewNeighbor_Pan1", &MainMenuUI::PreviewNeighbor_Pan1);
    c.Op("PreviewBack", &MainMenuUI::PreviewBack);
    c.Op("ShopBack", &MainMenuUI::ShopBack);
    c.Op("btn_More_Fun", &MainMenuUI::btn_More_Fun);
    c.Op("btn_rate_Now", &MainMenuUI::btn_rate_Now);
    c.Op("EXITPannel", &MainMenuUI::EXITPannel);
    c.Op("CloseExit", &MainMenuUI::CloseExit);
    c.Op("CoinRewardAd", &MainMenuUI::CoinRewardAd);
    c.Op("CoinReward", &MainMenuUI::CoinReward);
    c.Op("GameExit", &MainMenuUI::GameExit);
    c.Op("InternetnotAVAIL", &MainMenuUI::InternetnotAVAIL);
    c.Op("adnotavailable", &MainMenuUI::adnotavailable);
    c.Op("OffPannel", &MainMenuUI::OffPannel);
    c.Op("Charact_1", &MainMenuUI::Charact_1);
    c.Op("Charact_2", &MainMenuUI::Charact_2);
    c.Op("Charact_3", &MainMenuUI::Charact_3);
    c.Op("Charact_4", &MainMenuUI::Charact_4);
    c.Op("Charact_5", &MainMenuUI::Charact_5);
    c.Op("Charact4", &MainMenuUI::Charact4);
    c.Op("Charact5", &MainMenuUI::Charact5);
    c.Op("SelectCharacter", &MainMenuUI::SelectCharacter);
    c.Op("SettingButton", &MainMenuUI::SettingButton);
}

void MainMenuUI::Awake() {
    instance = this;
    NeighborCamera->SetActive(true);
    GameManager::isGamePlay = false;
    isMainMenu = true;
}

void MainMenuUI::Start() {
    srcBtnClick =
        platform::Ref<platform::AudioSource>(&object().AddComponent<platform::AudioSource>());
    // Audio pause and time scale are set on the world, not on an object of this scene, so the menu
    // sets both itself instead of relying on what ran before it.
    world().audioPaused = false;
    world().SetTimeScale(1);
    Preferences& prefs = *Preferences::Instance;
    // Counts this start of the menu. With nothing stored RateUs reads 1, so the first start stores
    // 2. SetRateUs takes in newer stored values before it writes all eight, so the "score" read
    // below is not set back by this save.
    prefs.SetRateUs(AddSaturating(prefs.RateUs(), 1));
    myscore = world().prefs().GetInt("score", 0);
    ShowScore();
    MainGameManager::instance->MainMenuStart();
}

// Prints myscore as it stands and does not read the store, so callers refresh myscore first.
void MainMenuUI::ShowScore() {
    scores->text = std::to_string(myscore);
}

void MainMenuUI::btn_Play() {
    world().LoadScene("LevelSelection");
}

// Does the same as btn_Play but is registered under its own name, so a change to where play leads
// has to be made in both.
void MainMenuUI::PlayButton() {
    world().LoadScene("LevelSelection");
}

void MainMenuUI::Shop_Pan() {
    ShopPanel->SetActive(true);
}

void MainMenuUI::PreviewNeighbor_Pan() {
    ShopPanel->SetActive(false);
    PreviewNeighborPanel->SetActive(true);
    PreviewNeighborPanel1->SetActive(false);
}

void MainMenuUI::PreviewNeighbor_Pan1() {
    ShopPanel->SetActive(false);
    PreviewNeighborPanel1->SetActive(true);
    PreviewNeighborPanel->SetActive(false);
}

void MainMenuUI::PreviewBack() {
    ShopPanel->SetActive(true);
    PreviewNeighborPanel->SetActive(false);
    PreviewNeighborPanel1->SetActive(false);
}

void MainMenuUI::ShopBack() {
    ShopPanel->SetActive(false);
    PreviewNeighborPanel->SetActive(false);
}

// A page that cannot be opened leaves only a log line; the player sees no message and the menu
// stays as it was.
void MainMenuUI::OpenStorePage(const std::string& url) {
    if (!world().device().OpenUrl(url))
        world().log().Write("store page: cannot open \"" + url + "\"");
}

void MainMenuUI::btn_More_Fun() {
    OpenStorePage(moreGamesUrl);
}

void MainMenuUI::btn_rate_Now() {
    OpenStorePage(rateUsUrl);
}

// Leaving is only offered here: GameExit does the quitting, and CloseExit undoes the panel and the
// hidden diamond image.
void MainMenuUI::EXITPannel() {
    diamondImage->SetActive(false);
    ExitPanel->SetActive(true);
    MainGameManager::instance->ExitPanelAds();
    MonetizationManager::instance->ShowInterstitial(MainGameManager::instance->MData.ExitBtnInt);
}

void MainMenuUI::CloseExit() {
    diamondImage->SetActive(true);
    ExitPanel->SetActive(false);
    world().SetTimeScale(1);
    // Repeats the call Start makes, because EXITPannel went over to the exit panel's ads through
    // ExitPanelAds.
    MainGameManager::instance->MainMenuStart();
}

void MainMenuUI::GameExit() {
    world().device().Quit();
}

void MainMenuUI::CoinRewardAd() {
    // The code saying what the ad pays for is stored before the ad is requested, so it is already
    // in place when the ad's outcome is handled.
    world().prefs().SetInt("Reward", kCoinRewardCode);
    MonetizationManager::instance->ShowRewarded();
}

void MainMenuUI::CoinReward() {
    platform::PreferenceStore& store = world().prefs();
    // Adds to the stored balance rather than to myscore, which may be older if something else has
    // written "score" since Start. Reading the value back keeps the label equal to what the store
    // holds.
    store.SetInt("score", AddCoins(store.GetInt("score", 0), kCoinReward));
    myscore = store.GetInt("score", 0);
    ShowScore();
}

void MainMenuUI::InternetnotAVAIL() {
    InternetNotConnected->SetActive(true);
    ADSNotAvailable->SetActive(false);
}

void MainMenuUI::adnotavailable() {
    InternetNotConnected->SetActive(false);
    ADSNotAvailable->SetActive(true);
}

void MainMenuUI::OffPannel() {
    InternetNotConnected->SetActive(false);
    ADSNotAvailable->SetActive(false);
}

// Returns pointers to the members, so callers act on the references themselves and not on copies.
// Element n - 1 is character n, an order that ShowOnly and SelectCharacter both count on.
std::array<platform::ObjectRef*, 5> MainMenuUI::FirstSet() {
    return {&Character1, &Character2, &Character3, &Character4, &Character5};
}

std::array<platform::ObjectRef*, 5> MainMenuUI::SecondSet() {
    return {&Character_1, &Character_2, &Character_3, &Character_4, &Character_5};
}

// Character `shown` (1 to 5) of the set on, the other four off.
void MainMenuUI::ShowOnly(const std::array<platform::ObjectRef*, 5>& set, int shown) {
    // With shown = 3, set[2] is switched on and the other four off. A number outside 1 to 5 would
    // switch all five off.
    for (int n = 1; n <= 5; ++n) (*set[n - 1])->SetActive(n == shown);
}

// Writes all five keys, so a new choice also clears the old one: Choose(4) stores 1 in
// "Character4" and 0 in the rest. SelectNeighborGamePlay takes the first key that reads 1, so a
// leftover lower number would win.
void MainMenuUI::Choose(int character) {
    for (int n = 1; n <= 5; ++n)
        world().prefs().SetInt("Character" + std::to_string(n), n == character ? 1 : 0);
}

// Stores the neighbour now on screen as the player's choice, as far as the bought bundles allow.
// The full bundle is tested first, so it decides when both are owned; a key that was never written
// reads 0 and counts as not bought.
void MainMenuUI::SelectCharacter() {
    platform::PreferenceStore& store = world().prefs();
    if (store.GetInt("UnlockAllNeighbors_6_99", 0) == 1) {
        auto set = FirstSet();
        for (int n = 1; n <= 5; ++n) {
            // The first visible model wins. If none is visible nothing is stored and the earlier
            // choice stands, yet the panels below still close.
            if ((*set[n - 1])->activeInHierarchy()) {
                Choose(n);
                break;
            }
        }
    } else if (store.GetInt("Unlock2Neighbors_2_99", 0) == 1) {
        // This bundle covers characters 4 and 5 only, and the models looked at are those of the
        // second set.
        if (Character_4->activeInHierarchy()) {
            Choose(4);
        } else if (Character_5->activeInHierarchy()) {
            Choose(5);
        } else {
            return;  // nothing shown that may be chosen: the panels stay
        }
    } else {
        return;  // without a bundle the neighbour stays the scene's own
    }
    // Comes after the choice because activeInHierarchy also depends on an object's parents: a
    // model under a panel already hidden would no longer count as shown.
    ShopPanel->SetActive(false);
    PreviewNeighborPanel->SetActive(false);
}

void MainMenuUI::SettingButton() {
    settingsPanel->SetActive(true);
    MainGameManager::instance->SettingPanelAds();
}
