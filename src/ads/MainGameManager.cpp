/*
 * Turns screen, panel and button events into advertisement requests and pays out the reward for a
 * watched video. Each placement hook hands its switch from MData to the mediation manager, which
 * decides what is shown. Rewards travel through two stored preferences: "Reward" holds the armed
 * code and "CanReward" is the gate. OpenRewardGate opens the gate, OnWatchVideoReward consumes it,
 * and Grant maps the code to a level skip, a hint or coins.
 */
#include "ads/MainGameManager.h"

#include "ads/MonetizationManager.h"
#include "flow/GameManager.h"
#include "flow/HintsManager.h"
#include "flow/MainMenuUI.h"

using QuolbMonetization::MonetizationManager;

// Grant is left out of this table, so a call by name reaches a reward through OnWatchVideoReward
// and its gate check.
void MainGameManager::Describe(platform::ClassBuilder<MainGameManager>& c) {
    c.Op("FirstLoadingStart", &MainGameManager::FirstLoadingStart);
    c.Op("MainMenuStart", &MainGameManager::MainMenuStart);
    c.Op("ExitPanelAds", &MainGameManager::ExitPanelAds);
    c.Op("SettingPanelAds", &MainGameManager::SettingPanelAds);
    c.Op("LevelSelectionStart", &MainGameManager::LevelSelectionStart);
    c.Op("LoadingStart", &MainGameManager::LoadingStart);
    c.Op("GamePlayStart", &MainGameManager::GamePlayStart);
    c.Op("PausePanelAds", &MainGameManager::PausePanelAds);
    c.Op("CompletePanelAds", &MainGameManager::CompletePanelAds);
    c.Op("FailPanelAds", &MainGameManager::FailPanelAds);
    c.Op("LevelBtnAd", &MainGameManager::LevelBtnAd);
    c.Op("PauseBtnAd", &MainGameManager::PauseBtnAd);
    c.Op("CompleteBtnAd", &MainGameManager::CompleteBtnAd);
    c.Op("FailBtnAd", &MainGameManager::FailBtnAd);
    c.Op("ExitBtnAd", &MainGameManager::ExitBtnAd);
    c.Op("HomeBtnAd", &MainGameManager::HomeBtnAd);
    c.Op("ShowRewarded", &MainGameManager::ShowRewarded);
    c.Op("OnWatchVideoReward", &MainGameManager::OnWatchVideoReward);
    c.Op("OpenRewardGate", &MainGameManager::OpenRewardGate);
}

void MainGameManager::Awake() {
    // A second copy stays alive but is never reached: calls go through instance.
    if (instance) return;
    // The first copy to wake is published; OnDestroy clears the pointer just when it still refers
    // to the copy being destroyed.
    instance = this;
    world().MarkSurvivor(object());
}

namespace {
// Precondition for the placement hooks: MonetizationManager::Awake has already published its
// instance.
MonetizationManager& Ads() {
    return *MonetizationManager::instance;
}
}  // namespace

void MainGameManager::FirstLoadingStart() {
    // A false switch is still passed on, because ShowBanner(false) hides the current banner
    // instead of leaving the previous screen's one up.
    Ads().ShowBanner(MData.FirstSceneB);
    Ads().ShowBigBanner(MData.FirstSceneBB);
}
void MainGameManager::MainMenuStart() {
    Ads().ShowBanner(MData.MainMenuB);
    Ads().HideBigBanner();
}
void MainGameManager::ExitPanelAds() {
    // The exit, pause, complete and fail panels swap the small banner for the big one, so the
    // small one is hidden without consulting a switch.
    Ads().HideBanner();
    Ads().ShowBigBanner(MData.ExitBB);
}
void MainGameManager::SettingPanelAds() {
    Ads().ShowBanner(MData.SettingB);
    Ads().ShowBigBanner(MData.SettingBB);
}
void MainGameManager::LevelSelectionStart() {
    Ads().ShowBanner(MData.LevelSelectionB);
    Ads().HideBigBanner();
}
void MainGameManager::LoadingStart() {
    Ads().ShowBigBanner(MData.LoadingBB);
    Ads().HideBanner();
}
void MainGameManager::GamePlayStart() {
    Ads().ShowBanner(MData.GamePlayB);
    Ads().HideBigBanner();
}
void MainGameManager::PausePanelAds() {
    Ads().HideBanner();
    Ads().ShowBigBanner(MData.PauseBB);
}
void MainGameManager::CompletePanelAds() {
    Ads().HideBanner();
    Ads().ShowBigBanner(MData.CompleteBB);
}
void MainGameManager::FailPanelAds() {
    Ads().HideBanner();
    Ads().ShowBigBanner(MData.FailBB);
}
void MainGameManager::LevelBtnAd() {
    // With the switch off the request ends inside ShowInterstitial, before it is counted.
    Ads().ShowInterstitial(MData.LevelBtnInt);
}
void MainGameManager::PauseBtnAd() {
    Ads().ShowInterstitial(MData.PauseBtnInt);
}
void MainGameManager::CompleteBtnAd() {
    Ads().ShowInterstitial(MData.CompleteInt);
}
void MainGameManager::FailBtnAd() {
    Ads().ShowInterstitial(MData.FailInt);
}
void MainGameManager::ExitBtnAd() {
    Ads().ShowInterstitial(MData.ExitBtnInt);
}
void MainGameManager::HomeBtnAd() {
    Ads().ShowInterstitial(MData.HomeBtnInt);
}
void MainGameManager::ShowRewarded() {
    Ads().ShowRewarded();
}

void MainGameManager::OnWatchVideoReward() {
    auto& prefs = world().prefs();
    // A missing preference reads as 0, which is a closed gate.
    if (prefs.GetInt("CanReward", 0) != 1) return;
    int reward = prefs.GetInt("Reward", 0);
    world().log().Write("Reward " + std::to_string(reward));
    // The gate closes before the grant, so a repeated report pays nothing. With "Reward" at 5, the
    // first report closes the gate, calls GrantHint(5) and resets the code to 0; a second one
    // stops at the check above.
    prefs.SetInt("CanReward", 0);
    Grant(reward);
    prefs.SetInt("Reward", 0);
}

void MainGameManager::OpenRewardGate() {
    world().prefs().SetInt("CanReward", 1);
}

void MainGameManager::Grant(int reward) {
    if (reward == 1) {
        // Armed by the gameplay scene's level skip; a video that ends after that scene is gone
        // has no level left to complete.
        if (!GameManager::instance) return;
        world().SetTimeScale(1);
        GameManager& gm = *GameManager::instance;
        gm.isCompleted = false;
        gm.isOver = false;
        gm.isCompleted = true;
        gm.StartCompletion();
        return;
    }
    // Codes 2 to 12, both ends included, are passed on unchanged. Without a HintsManager the
    // reward lapses, since the caller clears the code either way.
    if (reward >= 2 && reward <= 12 && HintsManager::Instance) {
        HintsManager::Instance->GrantHint(reward);
    }
    // The menu's coin bonus; a video that ends after the menu is gone has no display to show it.
    if (reward == MainMenuUI::kCoinRewardCode && MainMenuUI::instance) {
        MainMenuUI::instance->CoinReward();
    }
}
