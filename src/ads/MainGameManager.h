#pragma once

#include "ads/MonetizationData.h"
#include "platform/Scene.h"

// The run-long layer between the screens and the mediation manager: one placement hook per
// screen or panel, and the dispatcher that grants the reward armed before a rewarded video.
class MainGameManager : public platform::Behaviour<MainGameManager> {
  public:
    static constexpr const char* kClassName = "MainGameManager";
    static inline platform::Published<MainGameManager> instance;
    static void Describe(platform::ClassBuilder<MainGameManager>& c);

    MonetizationData MData;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void FirstLoadingStart();
    void MainMenuStart();
    void ExitPanelAds();
    void SettingPanelAds();
    void LevelSelectionStart();
    void LoadingStart();
    void GamePlayStart();
    void PausePanelAds();
    void CompletePanelAds();
    void FailPanelAds();
    void LevelBtnAd();
    void PauseBtnAd();
    void CompleteBtnAd();
    void FailBtnAd();
    void ExitBtnAd();
    void HomeBtnAd();
    void ShowRewarded();

    void OnWatchVideoReward();
    // A rewarded video has been watched to its end: the next report may grant the armed reward.
    void OpenRewardGate();

  private:
    void Grant(int reward);
};
