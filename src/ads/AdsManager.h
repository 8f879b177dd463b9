/*
 * Abstract interface through which an advertisement source is driven. Interstitials and rewarded
 * videos have a load, a readiness query and a show step. Both banner kinds add a position and a
 * hide step, while app-open advertisements take an orientation and offer no readiness query to the
 * caller.
 */
#pragma once

#include "platform/ads/PrimaryAdKit.h"

namespace QuolbMonetization {

// One source of advertisements as the mediation manager drives it.
class AdsManager {
  public:
    virtual ~AdsManager() = default;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedLoaded() = 0;
    virtual void ShowRewarded() = 0;
    virtual void AssignBannerPosition(int PositionIndex) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void AssignBigBannerPosition(int PositionIndex) = 0;
    virtual void LoadBigBanner() = 0;
    virtual void ShowBigBanner() = 0;
    virtual void HideBigBanner() = 0;
    virtual void AssignAppOpenOrientation(platform::ScreenOrientation Orientation) = 0;
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen() = 0;
};

}  // namespace QuolbMonetization
