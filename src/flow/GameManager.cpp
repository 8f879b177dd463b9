/*
 * Decides how a level ends and drives the panels around it. Completion and failure each set a
 * flag, and the first report wins: it swaps the panels, asks for an ad and stops time. The pause
 * and resume buttons stop and restart time in the same way. The buttons that leave the level first
 * let time run again, show the loading panel and load a scene about a second later. Progress goes
 * through the preferences, which outlast the reloaded scene.
 */
#include "flow/GameManager.h"

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "flow/LevelManager.h"
#include "flow/MainMenuUI.h"
#include "flow/Preferences.h"
#include "flow/ScoreScript.h"

using QuolbMonetization::MonetizationManager;

void GameManager::Describe(platform::ClassBuilder<GameManager>& c) {
    c.Field("pnLevelComplete", &GameManager::pnLevelComplete);
    c.Field("pnGamePlay", &GameManager::pnGamePlay);
    c.Field("pnGameOver", &GameManager::pnGameOver);
    c.Field("pnPause", &GameManager::pnPause);
    c.Field("nextButton", &GameManager::nextButton);
    c.Field("levelManager", &GameManager::levelManager);
    c.Field("isCompleted", &GameManager::isCompleted);
    c.Field("isOver", &GameManager::isOver);
    c.Field("levelComp", &GameManager::levelComp);
    c.Field("Skiped", &GameManager::Skiped);
    c.Field("GameComp", &GameManager::GameComp);
    c.Field("InternetNotAvailable", &GameManager::InternetNotAvailable);
    c.Field("AdsNotAvailable", &GameManager::AdsNotAvailable);
    c.Field("NextBtn", &GameManager::NextBtn);
    c.Field("playerControls", &GameManager::playerControls);
    c.Field("loading", &GameManager::loading);
    c.Op("LevelComplete", &GameManager::LevelComplete);
    c.Op("GameOver", &GameManager::GameOver);
    c.Op("btn_pause", &GameManager::btn_pause);
    c.Op("btn_resume", &GameManager::btn_resume);
    c.Op("btn_Next", &GameManager::btn_Next);
    c.Op("Next", &GameManager::Next);
    c.Op("btn_Replay", &GameManager::btn_Replay);
    c.Op("Replay", &GameManager::Replay);
    c.Op("btn_MainMenu", &GameManager::btn_MainMenu);
    c.Op("LevelSkip", &GameManager::LevelSkip);
    c.Op("AdsNotAvai", &GameManager::AdsNotAvai);
    c.Op("btn_moreFun", &GameManager::btn_moreFun);
}

void GameManager::Start() {
    instance = this;
    // The time scale and the audio pause belong to the world, not to the scene, and the previous
    // level may have ended with both stopped.
    world().SetTimeScale(1);
    world().audioPaused = false;
    MainMenuUI::isMainMenu = false;
    isGamePlay = true;
    // Searched for only when the scene has not set the reference; LevelCount depends on it.
    if (!levelManager) levelManager = world().FindComponent<LevelManager>();
    MainGameManager::instance->GamePlayStart();
}

int GameManager::LevelCount() const {
    return static_cast<int>(levelManager->Levels.size());
}

// The flag is set even when the level is already lost, so a late report is used up and shows no
// panel. GameOver mirrors this: if failure comes first, completion does nothing, and the other way
// round.
void GameManager::LevelComplete() {
    if (isCompleted) return;
    isCompleted = true;
    if (isOver) return;  // a lost level cannot be completed
    StartCompletion();
}

void GameManager::StartCompletion() {
    StartSequence(CompletionSequence());
}

platform::TimedSequence GameManager::CompletionSequence() {
    Preferences& prefs = *Preferences::Instance;
    int unlocked = prefs.LevelUnlock();
    int level = prefs.Level();
    // Only finishing the highest unlocked level opens another. With ten levels and 4 unlocked,
    // finishing 4 opens 5, replaying 2 changes nothing, and at 10 the count stays at 10.
    if (unlocked == level && unlocked < LevelCount()) prefs.SetLevelUnlock(unlocked + 1);
    world().log().Write(std::to_string(prefs.LevelUnlock()) + " " + std::to_string(prefs.Level()));
    pnGamePlay->SetActive(false);
    pnGameOver->SetActive(false);
    pnLevelComplete->SetActive(true);
    // On the last level there is nothing to go on to, so the game-complete object replaces the
    // level-complete one and the next button goes.
    if (prefs.Level() >= LevelCount()) {
        GameComp->SetActive(true);
        levelComp->SetActive(false);
        NextBtn->SetActive(false);
    }
    MainGameManager::instance->CompletePanelAds();
    // A player who skipped has been sent to a rewarded video already and gets no interstitial on
    // top.
    if (!Skiped)
        MonetizationManager::instance->ShowInterstitial(
            MainGameManager::instance->MData.CompleteInt);
    ScoreScript::instance->Coinsadd();
    world().SetTimeScale(0);
    co_await platform::Wait{2};
    world().audioPaused = true;
}

void GameManager::GameOver() {
    if (isOver) return;
    isOver = true;
    if (isCompleted) return;  // a completed level cannot be lost
    pnGameOver->SetActive(true);
    pnGamePlay->SetActive(false);
    MainGameManager::instance->FailPanelAds();
    MonetizationManager::instance->ShowInterstitial(MainGameManager::instance->MData.FailInt);
    world().SetTimeScale(0);
}

// Touches neither end flag, so after resuming the level can still be won or lost.
void GameManager::btn_pause() {
    world().SetTimeScale(0);
    pnGamePlay->SetActive(false);
    pnPause->SetActive(true);
    MainGameManager::instance->PausePanelAds();
    MonetizationManager::instance->ShowInterstitial(MainGameManager::instance->MData.PauseBtnInt);
}

void GameManager::btn_resume() {
    world().SetTimeScale(1);
    pnGamePlay->SetActive(true);
    pnPause->SetActive(false);
    MainGameManager::instance->GamePlayStart();
}

void GameManager::btn_Next() {
    world().SetTimeScale(1);
    Preferences& prefs = *Preferences::Instance;
    // Stored before the reload, since the same "GamePlay" scene serves every level. On the last
    // level the number stays and that level loads again.
    if (prefs.Level() < LevelCount()) prefs.SetLevel(prefs.Level() + 1);
    loading->SetActive(true);
    // The string is the name Describe registers for this operation, so the two have to change
    // together; the same goes for "Replay".
    Invoke("Next", 1);
}

void GameManager::Next() {
    world().LoadScene("GamePlay");
}

void GameManager::btn_Replay() {
    world().SetTimeScale(1);
    loading->SetActive(true);
    Invoke("Replay", 1);
}

void GameManager::Replay() {
    world().LoadScene("GamePlay");
}

void GameManager::btn_MainMenu() {
    // Has to come before the sequence starts: its one-second wait counts scaled time and would not
    // end while the scale is 0, as it is on the pause and end panels.
    world().SetTimeScale(1);
    loading->SetActive(true);
    StartSequence(MainMenuAfterDelay());
}

platform::TimedSequence GameManager::MainMenuAfterDelay() {
    co_await platform::Wait{1};
    world().LoadScene("MainMenu");
    MonetizationManager::instance->ShowInterstitial(MainGameManager::instance->MData.HomeBtnInt);
}

void GameManager::LevelSkip() {
    if (!world().device().IsNetworkReachable()) {
        InternetNotAvailable->SetActive(true);
        return;
    }
    Skiped = true;
    // The reward code has to be stored before the video is asked for, because ShowRewarded takes
    // no argument. Code 1 stands for the level skip; HintsManager uses 2 to 12 under the same key.
    world().prefs().SetInt("Reward", 1);
    MonetizationManager::instance->ShowRewarded();
}

// Closes both messages, whichever one is showing.
void GameManager::AdsNotAvai() {
    InternetNotAvailable->SetActive(false);
    AdsNotAvailable->SetActive(false);
}
