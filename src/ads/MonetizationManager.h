#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/MonetizationData.h"
#include "ads/PrimaryNetworkAds.h"
#include "ads/SecondaryNetworkAds.h"
#include "platform/Scene.h"

namespace QuolbMonetization {

// An adapter slot that a copy of the manager leaves empty: adapters belong to the live manager
// and its networks, the copy carries only the configuration.
template <class T>
class LiveAdapter : public std::unique_ptr<T> {
  public:
    LiveAdapter() = default;
    LiveAdapter(const LiveAdapter&) : std::unique_ptr<T>() {}
    LiveAdapter& operator=(std::unique_ptr<T> p) {
        std::unique_ptr<T>::operator=(std::move(p));
        return *this;
    }
};

// The one place that knows the advertisement sources: which one serves an interstitial or a
// rewarded video, which tier's banner is on screen, and the app-open advertisement on return
// to the foreground. Every operation runs on the main thread.
class MonetizationManager : public platform::Behaviour<MonetizationManager> {
  public:
    static constexpr const char* kClassName = "MonetizationManager";
    static inline platform::Published<MonetizationManager> instance;
    static void Describe(platform::ClassBuilder<MonetizationManager>& c);

    GameData Gdata;
    MonetizationData MData;
    std::string SecondaryId;
    std::string SecondaryInt;
    std::string PrimaryUltraHighInt, PrimarySuperHighInt, PrimarySimpleHighInt, PrimarySuperMedInt,
        PrimarySimpleMedInt, PrimarySimpleLowInt;
    std::string SecondaryRew;
    std::string PrimaryUltraHighRew, PrimarySuperHighRew, PrimarySimpleHighRew, PrimarySuperMedRew,
        PrimarySimpleMedRew, PrimarySimpleLowRew;
    std::string PrimaryUltraHighB, PrimarySuperHighB, PrimarySimpleHighB, PrimarySuperMedB,
        PrimarySimpleMedB, PrimarySimpleLowB;
    int BW = 320, BH = 50;  // reference pixels
    int BPos = 1;           // 0-5: top left, top centre, top right, bottom left, centre, right
    std::vector<int> CurrentBannerPriorities;
    int MinNumberBannerList = 0;
    int PrevMinNumberBannerList = 0;
    bool CanShowBanner = false;
    std::string PrimaryUltraHighBB, PrimarySuperHighBB, PrimarySimpleHighBB, PrimarySuperMedBB,
        PrimarySimpleMedBB, PrimarySimpleLowBB;
    int BBW = 300, BBH = 250;  // reference pixels
    int BBPos = 2;             // 0-3: top left, top right, bottom left, bottom right
    std::vector<int> CurrentBigBannerPriorities;
    int MinNumberBigBannerList = 0;
    int PrevMinNumberBigBannerList = 0;
    bool CanShowBigBanner = false;
    std::string PrimaryAppOpen;
    platform::ScreenOrientation AppOpenOrientation = platform::ScreenOrientation::Landscape;
    // The primary network's test units, used instead of the real ones in test mode.
    std::string ITID, RTID, BTID, BBTID, AppOpenTestID;
    LiveAdapter<PrimaryNetworkAds> UltraHigh, SuperHigh, SimpleHigh, SuperMed, SimpleMed, SimpleLow;
    LiveAdapter<PrimaryNetworkAds> AppOpen;
    LiveAdapter<SecondaryNetworkAds> secondary;
    bool PrimaryAdsInitialized = false;
    bool SecondaryAdsInitialized = false;

    // Observable counts of what the game asked for.
    int interstitialRequests = 0;
    int rewardedRequests = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowInterstitial(bool AdCheck);
    void ShowRewarded();
    void ShowBanner(bool BannerCheck);
    void HideBanner();
    void ShowBanner(int comingPriorityIndex);
    void JustHideBanner(int comingPriorityIndex);
    void BannerPriority(int comingIndex);
    void OnBannerLoadFail(int comingIndex);
    void ShowBigBanner(bool BigBannerCheck);
    void HideBigBanner();
    void ShowBigBanner(int comingPriorityIndex);
    void JustHideBigBanner(int comingPriorityIndex);
    void BigBannerPriority(int comingIndex);
    void OnBigBannerLoadFail(int comingIndex);
    void LoadInterstitialMediation(int type, bool LoadStatus);
    void LoadRewardedVideoMediation(int type, bool LoadStatus);
    void OnSecondaryAdsInitialized();

    // No interstitial, banner, big banner or app-open: the configuration says so, or the
    // player took the shop's no-advertisements offer.
    bool AdsRemoved() const;
    // The player has just taken that offer: what stands on screen goes now, not at the next
    // screen's hook.
    void OnAdsRemoved();
    // The tier adapter of a tier number 0-5, or null.
    PrimaryNetworkAds* Tier(int number) const;

  private:
    void OnPrimaryAdsInitialized();
    bool RemoveAdsChecker() const { return Gdata.RemoveAds; }
    void PrioritySettingInterstitial();
    bool SwitchInterstitial(int Priority);
    void PrioritySettingRewarded();
    bool SwitchRewarded(int Priority);
    platform::TimedSequence LoadBanner(int type, bool LoadStatus);
    platform::TimedSequence LoadBigBanner(int type, bool LoadStatus);
    void LoadAppOpen();
    void AssignAppOpenOrientation(platform::ScreenOrientation o);
    void OnAppStateChanged(platform::AppState state);
    void CreateAdapters();
};

}  // namespace QuolbMonetization
