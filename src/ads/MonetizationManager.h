#pragma once

#include <string>
#include <vector>

#include "ads/MonetizationData.h"
#include "platform/Scene.h"

namespace QuolbMonetization {

// The one place that knows the advertisement sources. Until the networks are built no source
// is ever ready, so every request ends with nothing shown, exactly as when no ad is loaded;
// the requests are counted so a run can be checked.
class MonetizationManager : public platform::Behaviour<MonetizationManager> {
  public:
    static constexpr const char* kClassName = "MonetizationManager";
    static inline platform::Published<MonetizationManager> instance;
    static void Describe(platform::ClassBuilder<MonetizationManager>& c);

    GameData Gdata;
    MonetizationData MData;
    int BW = 320, BH = 50;
    int BPos = 0;
    std::vector<int> CurrentBannerPriorities;
    int MinNumberBannerList = 0;
    int PrevMinNumberBannerList = 0;
    bool CanShowBanner = false;
    int BBW = 300, BBH = 250;
    int BBPos = 0;
    std::vector<int> CurrentBigBannerPriorities;
    int MinNumberBigBannerList = 0;
    int PrevMinNumberBigBannerList = 0;
    bool CanShowBigBanner = false;
    bool PrimaryAdsInitialized = false;
    bool SecondaryAdsInitialized = false;

    // Observable counts of what the game asked for.
    int interstitialRequests = 0;
    int rewardedRequests = 0;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowInterstitial(bool AdCheck);
    void ShowRewarded();
    void ShowBanner(bool BannerCheck);
    void HideBanner();
    void ShowBigBanner(bool BigBannerCheck);
    void HideBigBanner();
    void ShowBannerTier(int comingPriorityIndex);
    void JustHideBanner(int comingPriorityIndex);
    void ShowBigBannerTier(int comingPriorityIndex);
    void JustHideBigBanner(int comingPriorityIndex);
};

}  // namespace QuolbMonetization
