/*
 * Connects the shared ad interface to the secondary network's kit. Requests go out by placement
 * id, and the answers come back to the same object through its listener methods, where the id
 * tells the interstitial from the rewarded placement. Load reports write the ready flags straight
 * away, while the reports that call the game's managers are posted to the main-thread executor.
 */
#include "ads/SecondaryNetworkAds.h"

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"

namespace QuolbMonetization {

SecondaryNetworkAds::SecondaryNetworkAds(platform::SecondaryAdKit& kit,
                                         platform::MainThreadExecutor& mainThread,
                                         const std::string& gameId,
                                         std::string interstitialPlacementId,
                                         std::string rewardedPlacementId, bool testMode)
    : InterstitialPlacementId(std::move(interstitialPlacementId)),
      RewardedPlacementId(std::move(rewardedPlacementId)),
      kit_(kit),
      mainThread_(mainThread) {
    // The object registers itself for the outcome, so it must stay alive while the kit can still
    // call it. The initializer list has already set the members that the callbacks use.
    kit_.Initialize(gameId, testMode, this);
}

void SecondaryNetworkAds::LoadInterstitial() {
    kit_.Load(InterstitialPlacementId, this);
}

void SecondaryNetworkAds::ShowInterstitial() {
    kit_.Show(InterstitialPlacementId, this);
}

void SecondaryNetworkAds::LoadRewarded() {
    kit_.Load(RewardedPlacementId, this);
}

void SecondaryNetworkAds::ShowRewarded() {
    kit_.Show(RewardedPlacementId, this);
}

void SecondaryNetworkAds::InitializationComplete() {
    mainThread_.Post([] { MonetizationManager::instance->OnSecondaryAdsInitialized(); });
}

void SecondaryNetworkAds::PlacementLoaded(const std::string& placementId) {
    // An id that matches neither placement changes no flag.
    if (placementId == InterstitialPlacementId) {
        isInterstitialReady = true;
    } else if (placementId == RewardedPlacementId) {
        isRewardedReady = true;
    }
}

void SecondaryNetworkAds::PlacementFailedToLoad(const std::string& placementId,
                                                platform::SecondaryLoadError, const std::string&) {
    if (placementId == InterstitialPlacementId) {
        isInterstitialReady = false;
    } else if (placementId == RewardedPlacementId) {
        isRewardedReady = false;
    }
}

void SecondaryNetworkAds::ShowComplete(const std::string& placementId,
                                       platform::ShowCompletionState state) {
    if (placementId != RewardedPlacementId) return;
    // A skipped video still reaches the dispatcher, but only a watched one opens its gate.
    bool watched = state == platform::ShowCompletionState::Completed;
    // The result is captured by value because the task may run after this call has returned. The
    // gate opens before the dispatcher is called, within one task, so no other posted work comes
    // between the two.
    mainThread_.Post([watched] {
        if (watched) MainGameManager::instance->OpenRewardGate();
        MainGameManager::instance->OnWatchVideoReward();
    });
}

}  // namespace QuolbMonetization
