/*
 * Wraps the primary network's advertisement objects, either for one tier's four formats or for
 * app-open alone, depending on the constructor. A load creates the object, attaches its callbacks
 * and sends the request. Callbacks that reload or call a manager post that work to the kit's
 * executor. Banner results go to MonetizationManager under MyNumber, and an earned reward goes to
 * MainGameManager, so both instances must be published by then. The callbacks capture this, so the
 * adapter has to outlive them.
 */
#include "ads/PrimaryNetworkAds.h"

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"

namespace QuolbMonetization {

using platform::AdPosition;

PrimaryNetworkAds::PrimaryNetworkAds(platform::PrimaryAdKit& kit, const platform::Device& device,
                                     std::string AppOpenId)
    : AppOpenAdId(std::move(AppOpenId)), kit_(kit), device_(device) {}

// Number is the tier number the manager knows this adapter by; the banner reports send it back.
PrimaryNetworkAds::PrimaryNetworkAds(platform::PrimaryAdKit& kit, const platform::Device& device,
                                     std::string IntId, std::string RewId, std::string BanId,
                                     std::string BigBanId, int BanW, int BanH, int BigBanW,
                                     int BigBanH, int Number)
    : InterstitialAdID(std::move(IntId)),
      RewardedAdID(std::move(RewId)),
      BannerAdId(std::move(BanId)),
      BigBannerAdId(std::move(BigBanId)),
      BannerWidth(BanW),
      BannerHeight(BanH),
      MyNumber(Number),
      BigBannerWidth(BigBanW),
      BigBannerHeight(BigBanH),
      kit_(kit),
      device_(device) {}

void PrimaryNetworkAds::LoadInterstitial() {
    interstitialAd = kit_.CreateInterstitial(InterstitialAdID);
    interstitialAd->onLoaded = [this] { InterstitialLoaded = true; };
    interstitialAd->onFailedToLoad = [this](const platform::AdError&) {
        InterstitialLoaded = false;
    };
    // Closing one interstitial prepares the next. The reload is posted because LoadInterstitial
    // replaces interstitialAd, the very object whose callback is running.
    interstitialAd->onClosed = [this] { kit_.executor().Post([this] { LoadInterstitial(); }); };
    interstitialAd->Load({});
}

// More than a query: a negative answer also starts a new load, so a later request may find an
// advertisement ready.
bool PrimaryNetworkAds::IsInterstitialLoaded() {
    if (InterstitialLoaded) return true;
    LoadInterstitial();
    return false;
}

void PrimaryNetworkAds::ShowInterstitial() {
    if (interstitialAd) interstitialAd->Show();
}

void PrimaryNetworkAds::LoadRewarded() {
    rewardedAd = kit_.CreateRewarded(RewardedAdID);
    rewardedAd->onLoaded = [this] { RewardedLoaded = true; };
    rewardedAd->onFailedToLoad = [this](const platform::AdError&) { RewardedLoaded = false; };
    // Only this report says the video was watched to its end, so only it opens the gate.
    rewardedAd->onRewardEarned = [this] {
        // Both calls share one task and their order matters. OnWatchVideoReward returns at once if
        // the gate is closed, so reversing them would pay nothing and leave the gate open for a
        // later report.
        kit_.executor().Post([] {
            MainGameManager::instance->OpenRewardGate();
            MainGameManager::instance->OnWatchVideoReward();
        });
    };
    // Runs whether or not the reward was earned, so a video closed early is replaced as well.
    rewardedAd->onClosed = [this] { kit_.executor().Post([this] { LoadRewarded(); }); };
    rewardedAd->Load({});
}

bool PrimaryNetworkAds::IsRewardedLoaded() {
    if (RewardedLoaded) return true;
    LoadRewarded();
    return false;
}

void PrimaryNetworkAds::ShowRewarded() {
    if (rewardedAd) rewardedAd->Show();
}

void PrimaryNetworkAds::AssignBannerPosition(int PositionIndex) {
    static constexpr AdPosition kPositions[] = {AdPosition::TopLeft,  AdPosition::Top,
                                                AdPosition::TopRight, AdPosition::BottomLeft,
                                                AdPosition::Bottom,   AdPosition::BottomRight};
    BannerPositionIndex = PositionIndex;
    // Index 4 selects Bottom, for example. An index outside 0 to 5 keeps the position held so far,
    // and the banner is still loaded.
    if (PositionIndex >= 0 && PositionIndex <= 5) BannerAdPositions = kPositions[PositionIndex];
    LoadBanner();
}

void PrimaryNetworkAds::LoadBanner() {
    // The banner object is created once, so the manager's repeated rounds do not stack up copies.
    // It also means that a position assigned later is stored without moving the existing banner.
    if (bannerAd) return;
    bannerAd = kit_.CreateBanner(BannerAdId, {BannerWidth, BannerHeight}, BannerAdPositions);
    bannerAd->onLoaded = [this] {
        kit_.executor().Post([this] {
            MonetizationManager::instance->BannerPriority(MyNumber);
            BannerLoaded = true;
        });
    };
    bannerAd->onFailedToLoad = [this](const platform::AdError&) {
        kit_.executor().Post([this] {
            BannerLoaded = false;
            MonetizationManager::instance->OnBannerLoadFail(MyNumber);
        });
    };
    bannerAd->Load({});
    // A new banner starts hidden; the manager decides which of the six tiers may be seen.
    bannerAd->Hide();
}

void PrimaryNetworkAds::ShowBanner() {
    if (bannerAd) bannerAd->Show();
}

void PrimaryNetworkAds::HideBanner() {
    if (bannerAd) bannerAd->Hide();
}

void PrimaryNetworkAds::AssignBigBannerPosition(int PositionIndex) {
    // Corners only, so indices differ from the small banner's table: 1 is TopRight here but Top
    // there.
    static constexpr AdPosition kPositions[] = {AdPosition::TopLeft, AdPosition::TopRight,
                                                AdPosition::BottomLeft, AdPosition::BottomRight};
    BigBannerPositionIndex = PositionIndex;
    if (PositionIndex >= 0 && PositionIndex <= 3) BigBannerAdPositions = kPositions[PositionIndex];
    LoadBigBanner();
}

void PrimaryNetworkAds::LoadBigBanner() {
    if (bigbannerAd) return;
    bigbannerAd =
        kit_.CreateBanner(BigBannerAdId, {BigBannerWidth, BigBannerHeight}, BigBannerAdPositions);
    bigbannerAd->onLoaded = [this] {
        kit_.executor().Post([this] {
            // Reports to the big-banner list, which is separate from the small one although the
            // tier number is the same.
            MonetizationManager::instance->BigBannerPriority(MyNumber);
            BigBannerLoaded = true;
        });
    };
    bigbannerAd->onFailedToLoad = [this](const platform::AdError&) {
        kit_.executor().Post([this] {
            BigBannerLoaded = false;
            MonetizationManager::instance->OnBigBannerLoadFail(MyNumber);
        });
    };
    bigbannerAd->Load({});
    bigbannerAd->Hide();
}

void PrimaryNetworkAds::ShowBigBanner() {
    if (bigbannerAd) bigbannerAd->Show();
}

void PrimaryNetworkAds::HideBigBanner() {
    if (bigbannerAd) bigbannerAd->Hide();
}

void PrimaryNetworkAds::AssignAppOpenOrientation(platform::ScreenOrientation Orientation) {
    // Takes effect at the next load, which passes the stored value to the kit.
    AppOpenOrientation = Orientation;
}

bool PrimaryNetworkAds::IsAppOpenAvailable() const {
    // The null test comes first, so the load time is read just for an advertisement that exists.
    // One whose age equals the lifetime already counts as expired.
    return appopenAd && device_.UtcNowSeconds() - AppOpenLoadTime < kAppOpenLifetime;
}

void PrimaryNetworkAds::LoadAppOpen() {
    // Keeps an advertisement that can still be shown; an expired one is replaced when the new load
    // succeeds.
    if (IsAppOpenAvailable()) return;
    kit_.LoadAppOpen(AppOpenAdId, AppOpenOrientation, {},
                     [this](const std::shared_ptr<platform::AppOpenAd>& ad,
                            const std::optional<platform::AdError>& error) {
                         if (error) return;
                         // The task holds its own shared pointer, which keeps the advertisement
                         // alive until it is stored. Its age counts from that moment.
                         kit_.executor().Post([this, ad] {
                             appopenAd = ad;
                             AppOpenLoadTime = device_.UtcNowSeconds();
                         });
                     });
}

void PrimaryNetworkAds::ShowAppOpen() {
    // The second test stops a return to the foreground from presenting again while an
    // advertisement is already up.
    if (!IsAppOpenAvailable() || AppOpenShowingAd) return;
    appopenAd->onDismissed = [this] {
        kit_.executor().Post([this] {
            // Must be cleared before LoadAppOpen, which would otherwise find the used
            // advertisement still available and skip the load.
            appopenAd = nullptr;
            AppOpenShowingAd = false;
            LoadAppOpen();
        });
    };
    appopenAd->onFailedToPresent = [this](const platform::AdError&) {
        kit_.executor().Post([this] {
            // Dropped for the same reason as after a dismissal, so that the reload really takes
            // place.
            appopenAd = nullptr;
            LoadAppOpen();
        });
    };
    appopenAd->onPresented = [this] { kit_.executor().Post([this] { AppOpenShowingAd = true; }); };
    appopenAd->Show();
}

}  // namespace QuolbMonetization
