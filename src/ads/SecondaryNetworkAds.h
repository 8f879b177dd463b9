/*
 * Declares one object that is both the caller of the network's kit and the listener for its
 * answers. A load request leads to a report, the report sets or clears a ready flag, and the
 * loaded queries return that flag. Operations for which the network has no unit have empty bodies,
 * so code that works through AdsManager can call them without asking which network it holds.
 */
#pragma once

#include <atomic>
#include <string>

#include "ads/AdsManager.h"
#include "platform/ads/SecondaryAdKit.h"

namespace QuolbMonetization {

// The secondary network's one interstitial and one rewarded placement. It has no banners and
// no app-open advertisement. Its reports arrive on the network's thread; the two that reach
// the game are posted to the main thread first.
class SecondaryNetworkAds : public AdsManager,
                            public platform::SecondaryInitializationListener,
                            public platform::SecondaryLoadListener,
                            public platform::SecondaryShowListener {
  public:
    SecondaryNetworkAds(platform::SecondaryAdKit& kit, platform::MainThreadExecutor& mainThread,
                        const std::string& gameId, std::string interstitialPlacementId,
                        std::string rewardedPlacementId, bool testMode);

    void LoadInterstitial() override;
    // Answers from what the last load report left in the flag; the kit is not asked.
    bool IsInterstitialLoaded() override { return isInterstitialReady; }
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedLoaded() override { return isRewardedReady; }
    void ShowRewarded() override;
    void AssignBannerPosition(int) override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void AssignBigBannerPosition(int) override {}
    void LoadBigBanner() override {}
    void ShowBigBanner() override {}
    void HideBigBanner() override {}
    void AssignAppOpenOrientation(platform::ScreenOrientation) override {}
    void LoadAppOpen() override {}
    void ShowAppOpen() override {}

    void InitializationComplete() override;
    // A failed start is neither retried nor passed on: OnSecondaryAdsInitialized is posted on
    // success alone.
    void InitializationFailed(platform::SecondaryInitError, const std::string&) override {}
    void PlacementLoaded(const std::string& placementId) override;
    void PlacementFailedToLoad(const std::string& placementId, platform::SecondaryLoadError,
                               const std::string&) override;
    // Grants nothing, since the reward code is reached through ShowComplete.
    void ShowFailed(const std::string&, platform::SecondaryShowError, const std::string&) override {
    }
    void ShowStarted(const std::string&) override {}
    void ShowClicked(const std::string&) override {}
    void ShowComplete(const std::string& placementId, platform::ShowCompletionState state) override;

    std::string InterstitialPlacementId;
    std::string RewardedPlacementId;
    platform::AdPosition bannerPosition = platform::AdPosition::Bottom;  // not used
    int BannerPositionIndex = 0;                                         // not used
    // Atomic because load reports write the flags on the network's thread while the game may be
    // reading them on another.
    std::atomic<bool> isInterstitialReady{false};
    std::atomic<bool> isRewardedReady{false};

  private:
    // The kit and the executor are references that this class does not own, so both must outlive
    // it.
    platform::SecondaryAdKit& kit_;
    platform::MainThreadExecutor& mainThread_;
};

}  // namespace QuolbMonetization
