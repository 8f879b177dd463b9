#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "platform/Device.h"

namespace QuolbMonetization {

// The primary network's units of one price tier (or the app-open unit alone). Its loaded flags
// are set on the network's thread; everything that reaches the game goes through the network's
// main-thread executor first.
class PrimaryNetworkAds : public AdsManager {
  public:
    // The app-open adapter.
    PrimaryNetworkAds(platform::PrimaryAdKit& kit, const platform::Device& device,
                      std::string AppOpenId);
    // A tier's adapter; sizes in reference pixels.
    PrimaryNetworkAds(platform::PrimaryAdKit& kit, const platform::Device& device,
                      std::string IntId, std::string RewId, std::string BanId, std::string BigBanId,
                      int BanW, int BanH, int BigBanW, int BigBanH, int Number);

    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedLoaded() override;
    void ShowRewarded() override;
    void AssignBannerPosition(int PositionIndex) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void AssignBigBannerPosition(int PositionIndex) override;
    void LoadBigBanner() override;
    void ShowBigBanner() override;
    void HideBigBanner() override;
    void AssignAppOpenOrientation(platform::ScreenOrientation Orientation) override;
    void LoadAppOpen() override;
    void ShowAppOpen() override;

    // An app-open advertisement is loaded and younger than four hours.
    bool IsAppOpenAvailable() const;

    std::string InterstitialAdID;
    std::string RewardedAdID;
    std::string BannerAdId;
    std::string BigBannerAdId;
    std::string AppOpenAdId;
    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    std::atomic<bool> InterstitialLoaded{false};
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    std::atomic<bool> RewardedLoaded{false};
    std::shared_ptr<platform::BannerView> bannerAd;
    bool BannerLoaded = false;
    std::shared_ptr<platform::BannerView> bigbannerAd;
    bool BigBannerLoaded = false;
    std::shared_ptr<platform::AppOpenAd> appopenAd;
    bool AppOpenShowingAd = false;
    int64_t AppOpenLoadTime = 0;  // seconds since 1970 UTC
    int BannerWidth = 0, BannerHeight = 0;
    int BannerPositionIndex = 0;
    bool AlreadyShown = false;  // not used
    int MyNumber = 0;
    int BigBannerWidth = 0, BigBannerHeight = 0;
    int BigBannerPositionIndex = 0;
    platform::AdPosition BannerAdPositions = platform::AdPosition::Bottom;
    platform::AdPosition BigBannerAdPositions = platform::AdPosition::Bottom;
    platform::ScreenOrientation AppOpenOrientation = platform::ScreenOrientation::Landscape;

    static constexpr int64_t kAppOpenLifetime = int64_t(4) * 3600;  // seconds

  private:
    platform::PrimaryAdKit& kit_;
    const platform::Device& device_;
};

}  // namespace QuolbMonetization
