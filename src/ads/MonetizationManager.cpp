#include "ads/MonetizationManager.h"

namespace QuolbMonetization {

void MonetizationManager::Describe(platform::ClassBuilder<MonetizationManager>& c) {
    c.Field("BW", &MonetizationManager::BW);
    c.Field("BH", &MonetizationManager::BH);
    c.Field("BPos", &MonetizationManager::BPos);
    c.Field("MinNumberBannerList", &MonetizationManager::MinNumberBannerList);
    c.Field("PrevMinNumberBannerList", &MonetizationManager::PrevMinNumberBannerList);
    c.Field("CanShowBanner", &MonetizationManager::CanShowBanner);
    c.Field("BBW", &MonetizationManager::BBW);
    c.Field("BBH", &MonetizationManager::BBH);
    c.Field("BBPos", &MonetizationManager::BBPos);
    c.Field("MinNumberBigBannerList", &MonetizationManager::MinNumberBigBannerList);
    c.Field("PrevMinNumberBigBannerList", &MonetizationManager::PrevMinNumberBigBannerList);
    c.Field("CanShowBigBanner", &MonetizationManager::CanShowBigBanner);
    c.Field("PrimaryAdsInitialized", &MonetizationManager::PrimaryAdsInitialized);
    c.Field("SecondaryAdsInitialized", &MonetizationManager::SecondaryAdsInitialized);
    c.Field("interstitialRequests", &MonetizationManager::interstitialRequests);
    c.Field("rewardedRequests", &MonetizationManager::rewardedRequests);
    c.Op("ShowInterstitial", &MonetizationManager::ShowInterstitial);
    c.Op("ShowRewarded", &MonetizationManager::ShowRewarded);
    c.Op("ShowBanner", &MonetizationManager::ShowBanner);
    c.Op("HideBanner", &MonetizationManager::HideBanner);
    c.Op("ShowBigBanner", &MonetizationManager::ShowBigBanner);
    c.Op("HideBigBanner", &MonetizationManager::HideBigBanner);
}

void MonetizationManager::Awake() {
    world().MarkSurvivor(object());
    if (instance && instance != this) {
        world().Destroy(object());
        return;
    }
    instance = this;
}

void MonetizationManager::ShowInterstitial(bool AdCheck) {
    if (Gdata.RemoveAds || !AdCheck) return;
    ++interstitialRequests;
    // No source is loaded yet: the cascade finds nothing to show.
}

void MonetizationManager::ShowRewarded() {
    if (!MData.RewardedVideo) return;
    ++rewardedRequests;
    // The reward armed just before this request may be granted by the video's completion.
    world().prefs().SetInt("CanReward", 1);
}

void MonetizationManager::ShowBanner(bool BannerCheck) {
    if (Gdata.RemoveAds || !PrimaryAdsInitialized) return;
    CanShowBanner = BannerCheck;
    if (BannerCheck) {
        ShowBannerTier(MinNumberBannerList);
    } else {
        JustHideBanner(MinNumberBannerList);
    }
}

void MonetizationManager::HideBanner() {
    CanShowBanner = false;
    JustHideBanner(MinNumberBannerList);
}

void MonetizationManager::ShowBigBanner(bool BigBannerCheck) {
    if (Gdata.RemoveAds || !PrimaryAdsInitialized) return;
    CanShowBigBanner = BigBannerCheck;
    if (BigBannerCheck) {
        ShowBigBannerTier(MinNumberBigBannerList);
    } else {
        JustHideBigBanner(MinNumberBigBannerList);
    }
}

void MonetizationManager::HideBigBanner() {
    CanShowBigBanner = false;
    JustHideBigBanner(MinNumberBigBannerList);
}

// The tier adapters arrive with the networks; until then there is no banner view to move.
void MonetizationManager::ShowBannerTier(int) {}
void MonetizationManager::JustHideBanner(int) {}
void MonetizationManager::ShowBigBannerTier(int) {}
void MonetizationManager::JustHideBigBanner(int) {}

}  // namespace QuolbMonetization
