/*
 * Declares the menu's scene references, its button handlers and the static state through which
 * other screens reach it. The handlers are public because Describe registers them by name, while
 * the helpers they share stay private. Character handlers pick one of two model sets and pass it
 * to ShowOnly; SelectCharacter later turns what is showing into a stored choice.
 */
#pragma once

#include <array>
#include <string>

#include "platform/Scene.h"

// The main menu: the coin balance, the shop, the neighbour preview and choice, the settings,
// the store pages, the exit confirmation and the rewarded coin bonus.
class MainMenuUI : public platform::Behaviour<MainMenuUI> {
  public:
    static constexpr const char* kClassName = "MainMenuUI";
    static inline platform::Published<MainMenuUI> instance;
    // Set in Awake and cleared by the level screen, not by OnDestroy, so it keeps its value while
    // scenes change.
    static inline bool isMainMenu = false;
    static inline bool firstLoad = false;
    static void Describe(platform::ClassBuilder<MainMenuUI>& c);

    std::string BtnClickClip;
    platform::ObjectRef settingsPanel;
    platform::ObjectRef ExitPanel;
    platform::ObjectRef InternetNotConnected;
    platform::ObjectRef ADSNotAvailable;
    platform::ObjectRef ShopPanel;
    platform::Ref<platform::TextLabel> scores;
    // A copy of the stored "score" for the label; Start and CoinReward refresh it.
    int myscore = 0;
    platform::ObjectRef NeighborCamera;
    platform::ObjectRef PreviewNeighborPanel;
    platform::ObjectRef PreviewNeighborPanel1;
    // Two separate sets of the same five numbers; the underscore marks the second, and FirstSet
    // and SecondSet put each in order.
    platform::ObjectRef Character1, Character2, Character3, Character4, Character5;
    platform::ObjectRef Character_1, Character_2, Character_3, Character_4, Character_5;
    platform::ObjectRef diamondImage;
    platform::ObjectRef loading;
    // The two store pages: the game's own, for rating it, and the developer's list of games.
    std::string rateUsUrl;
    std::string moreGamesUrl;

    static constexpr int kCoinReward = 2000;  // coins of the rewarded bonus
    // Shares the "Reward" key with the paid hints, whose codes run from 2 to 12, so it must stay
    // outside that range.
    static constexpr int kCoinRewardCode = 13;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        // Clears the pointer only if it still names this menu, so a newer menu that has already
        // published itself is kept.
        if (instance == this) instance = nullptr;
    }

    void btn_Play();
    void PlayButton();
    void btn_RemoveAds() {}
    void PlaySound() {}
    void Shop_Pan();
    void PreviewNeighbor_Pan();
    void PreviewNeighbor_Pan1();
    void PreviewBack();
    void ShopBack();
    void btn_More_Fun();
    void btn_rate_Now();
    void EXITPannel();
    void CloseExit();
    void CoinRewardAd();
    void CoinReward();
    void GameExit();
    void InternetnotAVAIL();
    void adnotavailable();
    void OffPannel();
    void Charact_1() { ShowOnly(FirstSet(), 1); }
    void Charact_2() { ShowOnly(FirstSet(), 2); }
    void Charact_3() { ShowOnly(FirstSet(), 3); }
    void Charact_4() { ShowOnly(FirstSet(), 4); }
    void Charact_5() { ShowOnly(FirstSet(), 5); }
    void Charact4() { ShowOnly(SecondSet(), 4); }
    void Charact5() { ShowOnly(SecondSet(), 5); }
    void SelectCharacter();
    void SettingButton();

  private:
    std::array<platform::ObjectRef*, 5> FirstSet();
    std::array<platform::ObjectRef*, 5> SecondSet();
    static void ShowOnly(const std::array<platform::ObjectRef*, 5>& set, int shown);
    void Choose(int character);
    void ShowScore();
    void OpenStorePage(const std::string& url);

    platform::Ref<platform::AudioSource> srcBtnClick;
};
