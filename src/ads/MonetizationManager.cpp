/*
 * Routes the game's advertisement requests to one secondary adapter, six tier adapters numbered
 * from 0 (best) to 5, and a separate app-open adapter. Awake settles which manager is live, then
 * Start builds the adapters and initialises the primary network, whose completion is posted to the
 * executor and sets off the first loads. Interstitials and rewarded videos walk a configured list
 * of source codes until one source is ready. Banners and big banners instead keep a list of loaded
 * tiers, filled by load reports, and follow its smallest number. The removal check is repeated at
 * each request, so an offer taken mid-run applies from the next call.
 */
#include "ads/MonetizationManager.h"

#include <algorithm>

#include "platform/ads/AdNetworks.h"

namespace QuolbMonetization {

namespace {
// The pause between two rounds of LoadBanner and of LoadBigBanner, which run as separate chains.
constexpr float kBannerRetrySeconds = 20;

// Tier number `number` joined the loaded list: the list keeps each number once, the best is
// the smallest, and the shown banner moves when the best changes.
template <class Show, class Hide>
void NoteLoaded(std::vector<int>& list, int number, int& best, int& previous, bool wanted,
                Show show, Hide hide) {
    // A tier may report again after a later round, so a number already listed is not added twice.
    // Either way the list is not empty afterwards, which the dereference of min_element below
    // relies on.
    if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
    best = *std::min_element(list.begin(), list.end());
    // With 3 on screen, a report from tier 1 makes the list {3, 1} and the best 1, so 3 is hidden
    // and 1 shown. A report from tier 4 after that leaves the best at 1 and nothing moves.
    if (best != previous) {
        hide(previous);
        // The old tier is hidden even when no banner is wanted; the new one appears only if the
        // game last asked for it.
        if (wanted) show(best);
    }
    previous = best;
}

// Removes the number if it is listed and ignores it otherwise. The best number is not recomputed
// here but at the next NoteLoaded.
void NoteFailed(std::vector<int>& list, int number) {
    auto it = std::find(list.begin(), list.end(), number);
    if (it != list.end()) list.erase(it);
}
}  // namespace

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
    // The cast picks the bool overload, the game's request; the int overload addresses a single
    // tier and is not registered.
    c.Op("ShowBanner",
         static_cast<void (MonetizationManager::*)(bool)>(&MonetizationManager::ShowBanner));
    c.Op("HideBanner", &MonetizationManager::HideBanner);
    c.Op("ShowBigBanner",
         static_cast<void (MonetizationManager::*)(bool)>(&MonetizationManager::ShowBigBanner));
    c.Op("HideBigBanner", &MonetizationManager::HideBigBanner);
    c.Op("OnAdsRemoved", &MonetizationManager::OnAdsRemoved);
}

void MonetizationManager::Awake() {
    world().MarkSurvivor(object());
    if (instance && instance != this) {
        world().Destroy(object());
        return;
    }
    instance = this;
    // Only a watched video opens the reward gate, and it is consumed in the same step; one
    // left open by an earlier run must not let a later skipped video pay.
    world().prefs().SetInt("CanReward", 0);
}

void MonetizationManager::Start() {
    // A duplicate that still reaches Start after Awake rejected it stops here, so it creates no
    // adapters and subscribes to nothing.
    if (instance != this) return;
    // The adapters must exist before the network is initialised, because the callbacks registered
    // below dereference them without a null check.
    CreateAdapters();
    auto& networks = world().System<platform::AdNetworks>();
    networks.primary().Initialize(
        [this, &networks] { networks.executor().Post([this] { OnPrimaryAdsInitialized(); }); });
    networks.primary().SubscribeAppState(
        [this](platform::AppState state) { OnAppStateChanged(state); });
}

void MonetizationManager::CreateAdapters() {
    auto& networks = world().System<platform::AdNetworks>();
    const platform::Device& device = world().device();
    // The secondary adapter receives its own ids together with the test flag, whereas the tiers
    // below get their ids already swapped for test units.
    secondary = std::make_unique<SecondaryNetworkAds>(networks.secondary(), networks.executor(),
                                                      SecondaryId, SecondaryInt, SecondaryRew,
                                                      MData.isTesting);
    struct Units {
        const std::string &interstitial, &rewarded, &banner, &bigBanner;
    };
    // The rows must stay in the order of slots below and of the cases in Tier, since the index is
    // the tier number: row 2, slot 2 and Tier(2) all mean SimpleHigh.
    const Units tiers[] = {
        {PrimaryUltraHighInt, PrimaryUltraHighRew, PrimaryUltraHighB, PrimaryUltraHighBB},
        {PrimarySuperHighInt, PrimarySuperHighRew, PrimarySuperHighB, PrimarySuperHighBB},
        {PrimarySimpleHighInt, PrimarySimpleHighRew, PrimarySimpleHighB, PrimarySimpleHighBB},
        {PrimarySuperMedInt, PrimarySuperMedRew, PrimarySuperMedB, PrimarySuperMedBB},
        {PrimarySimpleMedInt, PrimarySimpleMedRew, PrimarySimpleMedB, PrimarySimpleMedBB},
        {PrimarySimpleLowInt, PrimarySimpleLowRew, PrimarySimpleLowB, PrimarySimpleLowBB},
    };
    LiveAdapter<PrimaryNetworkAds>* slots[] = {&UltraHigh, &SuperHigh, &SimpleHigh,
                                               &SuperMed,  &SimpleMed, &SimpleLow};
    for (int n = 0; n < 6; ++n) {
        const Units& u = tiers[n];
        bool t = MData.isTesting;
        *slots[n] = std::make_unique<PrimaryNetworkAds>(
            networks.primary(), device, t ? ITID : u.interstitial, t ? RTID : u.rewarded,
            t ? BTID : u.banner, t ? BBTID : u.bigBanner, BW, BH, BBW, BBH, n);
    }
    AppOpen = std::make_unique<PrimaryNetworkAds>(networks.primary(), device,
                                                  MData.isTesting ? AppOpenTestID : PrimaryAppOpen);
}

PrimaryNetworkAds* MonetizationManager::Tier(int number) const {
    switch (number) {
        case 0:
            return UltraHigh.get();
        case 1:
            return SuperHigh.get();
        case 2:
            return SimpleHigh.get();
        case 3:
            return SuperMed.get();
        case 4:
            return SimpleMed.get();
        case 5:
            return SimpleLow.get();
        default:
            return nullptr;
    }
}

// Either source is enough: the configuration switch or the stored preference, which counts as not
// taken when it is absent.
bool MonetizationManager::AdsRemoved() const {
    return RemoveAdsChecker() || world().prefs().GetInt("RemoveADS", 0) == 1;
}

void MonetizationManager::OnAdsRemoved() {
    HideBanner();
    HideBigBanner();
}

void MonetizationManager::OnPrimaryAdsInitialized() {
    // Set before the loads, because the show requests and the banner rounds test this flag.
    PrimaryAdsInitialized = true;
    LoadInterstitialMediation(1, true);
    LoadRewardedVideoMediation(1, true);
    StartSequence(LoadBanner(1, true));
    StartSequence(LoadBigBanner(1, true));
    if (!AdsRemoved()) {
        AppOpen->AssignAppOpenOrientation(AppOpenOrientation);
        AppOpen->LoadAppOpen();
    }
}

void MonetizationManager::OnSecondaryAdsInitialized() {
    SecondaryAdsInitialized = true;
    if (!AdsRemoved()) secondary->LoadInterstitial();
    secondary->LoadRewarded();
}

// Type 1 asks all six tiers at once, so a lower tier can serve when a better one has nothing; type
// 0 asks the secondary network, and other values do nothing.
void MonetizationManager::LoadInterstitialMediation(int type, bool LoadStatus) {
    if (AdsRemoved() || !LoadStatus) return;
    if (type == 1) {
        for (int n = 0; n < 6; ++n) Tier(n)->LoadInterstitial();
    } else if (type == 0) {
        secondary->LoadInterstitial();
    }
}

// Has no removal check, unlike the interstitial version: rewarded videos stay available after the
// offer is taken.
void MonetizationManager::LoadRewardedVideoMediation(int type, bool LoadStatus) {
    if (!LoadStatus) return;
    if (type == 1) {
        for (int n = 0; n < 6; ++n) Tier(n)->LoadRewarded();
    } else if (type == 0) {
        secondary->LoadRewarded();
    }
}

// ---- interstitials and rewarded videos ---------------------------------------------------------

void MonetizationManager::ShowInterstitial(bool AdCheck) {
    if (AdsRemoved() || !AdCheck) return;
    // Counts requests that pass the checks, even if no source turns out to be loaded.
    ++interstitialRequests;
    PrioritySettingInterstitial();
}

void MonetizationManager::ShowRewarded() {
    if (!MData.RewardedVideo) return;
    ++rewardedRequests;
    PrioritySettingRewarded();
}

void MonetizationManager::PrioritySettingInterstitial() {
    // With the default codes 0 to 6 the secondary network is tried first, then the tiers from
    // UltraHigh down to SimpleLow. If none is ready, nothing is shown.
    for (int code : {MData.PI1, MData.PI2, MData.PI3, MData.PI4, MData.PI5, MData.PI6, MData.PI7}) {
        if (SwitchInterstitial(code)) return;
    }
}

// Returns true once a source has been told to show, which ends the caller's walk. Code 0 is the
// secondary network.
bool MonetizationManager::SwitchInterstitial(int Priority) {
    if (Priority == 0) {
        if (!SecondaryAdsInitialized || !secondary->IsInterstitialLoaded()) return false;
        secondary->ShowInterstitial();
        return true;
    }
    // Codes are one above tier numbers: 1 is tier 0 and 6 is tier 5. A code such as 7 gives
    // Tier(6), which is null, so it is skipped like a source that is not loaded.
    PrimaryNetworkAds* tier = Tier(Priority - 1);
    if (!tier || !PrimaryAdsInitialized || !tier->IsInterstitialLoaded()) return false;
    tier->ShowInterstitial();
    return true;
}

void MonetizationManager::PrioritySettingRewarded() {
    for (int code : {MData.PR1, MData.PR2, MData.PR3, MData.PR4, MData.PR5, MData.PR6, MData.PR7}) {
        if (SwitchRewarded(code)) return;
    }
}

// Uses the same codes as SwitchInterstitial. True means a video was started, not that it was
// watched to its end.
bool MonetizationManager::SwitchRewarded(int Priority) {
    if (Priority == 0) {
        if (!SecondaryAdsInitialized || !secondary->IsRewardedLoaded()) return false;
        secondary->ShowRewarded();
        return true;
    }
    PrimaryNetworkAds* tier = Tier(Priority - 1);
    if (!tier || !PrimaryAdsInitialized || !tier->IsRewardedLoaded()) return false;
    tier->ShowRewarded();
    return true;
}

// ---- banners -----------------------------------------------------------------------------------

void MonetizationManager::ShowBanner(bool BannerCheck) {
    // Taken away mid-run by the shop's offer: what is up goes too.
    if (AdsRemoved()) return HideBanner();
    if (!PrimaryAdsInitialized) return;
    // Remembered beyond this call, so that BannerPriority knows whether a better tier loading
    // later should appear.
    CanShowBanner = BannerCheck;
    if (BannerCheck) {
        ShowBanner(MinNumberBannerList);
    } else {
        JustHideBanner(MinNumberBannerList);
    }
}

void MonetizationManager::HideBanner() {
    CanShowBanner = false;
    JustHideBanner(MinNumberBannerList);
}

void MonetizationManager::ShowBanner(int comingPriorityIndex) {
    if (auto* tier = Tier(comingPriorityIndex)) tier->ShowBanner();
}

// Leaves CanShowBanner alone, so BannerPriority can swap tiers without cancelling the game's
// request; HideBanner is the one that withdraws it.
void MonetizationManager::JustHideBanner(int comingPriorityIndex) {
    if (auto* tier = Tier(comingPriorityIndex)) tier->HideBanner();
}

void MonetizationManager::BannerPriority(int comingIndex) {
    NoteLoaded(
        CurrentBannerPriorities, comingIndex, MinNumberBannerList, PrevMinNumberBannerList,
        CanShowBanner, [this](int n) { ShowBanner(n); }, [this](int n) { JustHideBanner(n); });
}

void MonetizationManager::OnBannerLoadFail(int comingIndex) {
    NoteFailed(CurrentBannerPriorities, comingIndex);
}

platform::TimedSequence MonetizationManager::LoadBanner(int type, bool LoadStatus) {
    // Ends the chain for good: returning before the wait means no further round is started.
    if (AdsRemoved()) co_return;
    if (LoadStatus && type == 1) {
        for (int n = 0; n < 6; ++n) Tier(n)->AssignBannerPosition(BPos);
    }
    co_await platform::Wait{kBannerRetrySeconds};
    // Each round starts a fresh sequence instead of looping, and reads the initialised flag after
    // the wait. A removal during the wait is noticed when that new sequence begins.
    StartSequence(LoadBanner(1, PrimaryAdsInitialized));
}

void MonetizationManager::ShowBigBanner(bool BigBannerCheck) {
    if (AdsRemoved()) return HideBigBanner();
    if (!PrimaryAdsInitialized) return;
    CanShowBigBanner = BigBannerCheck;
    if (BigBannerCheck) {
        ShowBigBanner(MinNumberBigBannerList);
    } else {
        JustHideBigBanner(MinNumberBigBannerList);
    }
}

void MonetizationManager::HideBigBanner() {
    CanShowBigBanner = false;
    JustHideBigBanner(MinNumberBigBannerList);
}

void MonetizationManager::ShowBigBanner(int comingPriorityIndex) {
    if (auto* tier = Tier(comingPriorityIndex)) tier->ShowBigBanner();
}

void MonetizationManager::JustHideBigBanner(int comingPriorityIndex) {
    if (auto* tier = Tier(comingPriorityIndex)) tier->HideBigBanner();
}

void MonetizationManager::BigBannerPriority(int comingIndex) {
    NoteLoaded(
        CurrentBigBannerPriorities, comingIndex, MinNumberBigBannerList, PrevMinNumberBigBannerList,
        CanShowBigBanner, [this](int n) { ShowBigBanner(n); },
        [this](int n) { JustHideBigBanner(n); });
}

void MonetizationManager::OnBigBannerLoadFail(int comingIndex) {
    NoteFailed(CurrentBigBannerPriorities, comingIndex);
}

// Runs like LoadBanner, but with its own position index and its own chain.
platform::TimedSequence MonetizationManager::LoadBigBanner(int type, bool LoadStatus) {
    if (AdsRemoved()) co_return;
    if (LoadStatus && type == 1) {
        for (int n = 0; n < 6; ++n) Tier(n)->AssignBigBannerPosition(BBPos);
    }
    co_await platform::Wait{kBannerRetrySeconds};
    StartSequence(LoadBigBanner(1, PrimaryAdsInitialized));
}

// ---- app-open ----------------------------------------------------------------------------------

void MonetizationManager::OnAppStateChanged(platform::AppState state) {
    if (!AdsRemoved() && state == platform::AppState::Foreground && MData.AppOpen) {
        AppOpen->ShowAppOpen();
    }
}

void MonetizationManager::LoadAppOpen() {
    if (AdsRemoved()) return;
    // The orientation is assigned before the load, in the same order as after initialisation.
    AppOpen->AssignAppOpenOrientation(AppOpenOrientation);
    AppOpen->LoadAppOpen();
}

// Changes the adapter but not the AppOpenOrientation field, so the next LoadAppOpen applies the
// field's value again.
void MonetizationManager::AssignAppOpenOrientation(platform::ScreenOrientation o) {
    AppOpen->AssignAppOpenOrientation(o);
}

}  // namespace QuolbMonetization
