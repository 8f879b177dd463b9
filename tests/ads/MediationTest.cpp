/*
 * Checks how the manager chooses among its tiers and the two networks: banners by priority,
 * interstitials by code, rewarded videos and app-open ads. Tests either let the simulated networks
 * load by themselves or use NoFill and report the loads by hand. Settings in MData and Gdata are
 * changed after the first frame, before the networks finish initializing at half a second. The
 * number of pending reports on the primary kit serves as a count of loads started.
 */
#include "AdsFixture.h"

using namespace platform;
using QuolbMonetization::PrimaryNetworkAds;

namespace {
// Initialization still succeeds with these settings; only the loads come back empty.
AdSettings NoFill() {
    AdSettings s = AdsWorld::Reliable();
    s.primary.fillRate = s.secondary.fillRate = 0;
    return s;
}
}  // namespace

TEST_F(AdsWorld, readiness_loads_every_tier_and_a_wanted_banner_waits_for_the_next_hook) {
    Frames(1);
    // One frame in, neither network has initialized, as that takes half a second.
    Manager().ShowBanner(true);  // before readiness: not remembered
    EXPECT_FALSE(Manager().CanShowBanner);
    Seconds(1.5f);
    ASSERT_TRUE(Manager().PrimaryAdsInitialized);
    ASSERT_TRUE(Manager().SecondaryAdsInitialized);
    EXPECT_EQ(Manager().CurrentBannerPriorities.size(), 6u);  // test mode: every tier fills
    // Loading alone shows nothing. The banner appears only once a hook of the game asks for it,
    // and then from tier 0, the best one.
    EXPECT_TRUE(ShownBanners().empty());
    EXPECT_FALSE(Active("Banner320x50"));
    MainGameManager::instance->GamePlayStart();
    Frames(1);
    EXPECT_EQ(ShownBanners(), (std::vector<int>{0}));
    EXPECT_TRUE(Active("Banner320x50"));
}

// Two separate switches remove the ads, the stored preference and the manager's own data, and each
// must work without the other. Rewarded videos are exempt, because the player asks for them.
TEST_F(AdsWorld, removed_ads_show_no_interstitial_banner_or_app_open_but_still_a_video) {
    for (bool byShop : {false, true}) {
        Make();
        if (byShop) {
            world->prefs().SetInt("RemoveADS", 1);
        } else {
            Frames(1);
            Manager().Gdata.RemoveAds = true;
        }
        Seconds(1.5f);
        MainGameManager::instance->FirstLoadingStart();
        Manager().ShowInterstitial(true);
        // A trip to the background and back is what normally brings up the app-open ad.
        world->FindActive("AppLifecycle")->GetComponent<AppLifecycle>()->GoToBackground();
        world->FindActive("AppLifecycle")->GetComponent<AppLifecycle>()->ReturnToForeground();
        Seconds(25);  // the banner sequences ended at once: no view was ever made
        EXPECT_FALSE(Covered()) << byShop;
        EXPECT_EQ(Manager().UltraHigh->bannerAd, nullptr) << byShop;
        EXPECT_EQ(Manager().UltraHigh->bigbannerAd, nullptr) << byShop;
        EXPECT_EQ(Manager().AppOpen->appopenAd, nullptr) << byShop;
        Manager().ShowRewarded();
        EXPECT_TRUE(Covered()) << byShop;
    }
}

TEST_F(AdsWorld, taking_the_offer_mid_run_takes_the_banners_down_at_the_next_hook) {
    Seconds(1.5f);
    // This one hook puts up both the small and the big banner, so both have to come down later.
    MainGameManager::instance->FirstLoadingStart();
    EXPECT_EQ(ShownBanners(), (std::vector<int>{0}));
    EXPECT_EQ(ShownBanners(true), (std::vector<int>{0}));
    world->prefs().SetInt("RemoveADS", 1);
    // Storing the preference is not what the test relies on to clear the screen; the next hook has
    // to notice it.
    MainGameManager::instance->SettingPanelAds();
    EXPECT_TRUE(ShownBanners().empty());
    EXPECT_TRUE(ShownBanners(true).empty());
}

TEST_F(AdsWorld, with_every_code_zero_and_the_secondary_not_ready_nothing_shows_or_loads) {
    AdSettings s = Reliable();
    // With the secondary network out of play, it cannot step in for the primary tiers, and an
    // uncovered screen shows that the codes alone were followed.
    s.secondary.initFails = true;
    Make(s);
    Frames(1);
    auto& d = Manager().MData;
    d.PI1 = d.PI2 = d.PI3 = d.PI4 = d.PI5 = d.PI6 = d.PI7 = 0;
    Seconds(1.5f);
    ASSERT_TRUE(Manager().PrimaryAdsInitialized);
    // Holding the old ad object makes a replacement visible, even if the new one had not loaded
    // yet.
    auto before = Manager().UltraHigh->interstitialAd;
    size_t pending = Networks().primary().pendingReports();
    Manager().ShowInterstitial(true);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(Manager().UltraHigh->interstitialAd, before);
    // No frame passes between the two readings, so no report can be delivered meanwhile and hide a
    // load that was started.
    EXPECT_EQ(Networks().primary().pendingReports(), pending);
}

TEST_F(AdsWorld, a_repeated_code_is_asked_again_and_codes_outside_the_table_are_skipped) {
    Make(NoFill());
    Frames(1);
    auto& d = Manager().MData;
    // Of these seven codes only the three 3s start a load on the primary kit, hence pending + 3
    // below.
    d.PI1 = 7, d.PI2 = 3, d.PI3 = -1, d.PI4 = 3, d.PI5 = 42, d.PI6 = 3, d.PI7 = 99;
    Seconds(1.5f);
    size_t pending = Networks().primary().pendingReports();
    // Tier 2 has never loaded: each time it is asked it starts a load of its own.
    Manager().ShowInterstitial(true);
    EXPECT_EQ(Networks().primary().pendingReports(), pending + 3);
    // Asking a tier whether it is ready is not a pure query: with nothing loaded it starts a load,
    // which adds the fourth report.
    Manager().SimpleHigh->IsInterstitialLoaded();
    EXPECT_EQ(Networks().primary().pendingReports(), pending + 4);
    EXPECT_FALSE(Covered());
}

// BannerPriority(n) stands for "tier n has loaded", and a lower number is better. The steps are 3,
// then 1, a repeated 3, then 0, a failure of 0, and 4.
TEST_F(AdsWorld, a_banner_moves_to_each_better_tier_that_loads_and_ignores_a_repeat) {
    Make(NoFill());  // no banner loads by itself; the test reports the loads
    Seconds(1.5f);
    Manager().ShowBanner(true);
    Manager().BannerPriority(3);
    EXPECT_EQ(ShownBanners(), (std::vector<int>{3}));
    Manager().BannerPriority(1);
    EXPECT_EQ(ShownBanners(), (std::vector<int>{1}));
    // Tier 3 is already in the list, so it is neither added twice nor shown in place of the better
    // tier 1.
    Manager().BannerPriority(3);
    EXPECT_EQ(ShownBanners(), (std::vector<int>{1}));
    EXPECT_EQ(Manager().CurrentBannerPriorities, (std::vector<int>{3, 1}));
    Manager().BannerPriority(0);
    EXPECT_EQ(ShownBanners(), (std::vector<int>{0}));
    // A failed best tier leaves the list but stays the one shown until another loads.
    Manager().OnBannerLoadFail(0);
    EXPECT_EQ(Manager().MinNumberBannerList, 0);
    // Tier 4 is not an improvement, but its arrival makes the manager choose again. With 0 gone
    // from the list, 1 is the lowest number left.
    Manager().BannerPriority(4);
    EXPECT_EQ(ShownBanners(), (std::vector<int>{1}));
}

TEST_F(AdsWorld, positions_outside_the_tables_keep_the_last_one_and_the_banner_still_loads) {
    Seconds(1.5f);
    // Built by the test on the world's own kit, apart from the manager's tiers, so that its
    // positions can be set directly.
    PrimaryNetworkAds tier(Networks().primary(), world->device(), "i", "r", "test/banner",
                           "test/banner", 320, 50, 300, 250, 9);
    tier.AssignBannerPosition(2);
    EXPECT_EQ(tier.BannerAdPositions, AdPosition::TopRight);
    tier.AssignBannerPosition(7);
    // The index records what was asked for, even though no position belongs to it; only the
    // position keeps its last good value.
    EXPECT_EQ(tier.BannerPositionIndex, 7);
    EXPECT_EQ(tier.BannerAdPositions, AdPosition::TopRight);
    EXPECT_NE(tier.bannerAd, nullptr);
    EXPECT_EQ(tier.bannerAd->position(), AdPosition::TopRight);

    PrimaryNetworkAds fresh(Networks().primary(), world->device(), "i", "r", "b", "bb", 320, 50,
                            300, 250, 9);
    fresh.AssignBannerPosition(7);
    // With no earlier choice to keep, the starting position remains.
    EXPECT_EQ(fresh.BannerAdPositions, AdPosition::Bottom);
    EXPECT_NE(fresh.bannerAd, nullptr);
    // The big banner has its own table: index 1 is TopRight here, while the small banner needs
    // index 2 for it.
    fresh.AssignBigBannerPosition(1);
    fresh.AssignBigBannerPosition(-1);
    EXPECT_EQ(fresh.BigBannerAdPositions, AdPosition::TopRight);
    EXPECT_EQ(fresh.bigbannerAd->position(), AdPosition::TopRight);
}

// The ages sit on both sides of the limit: 14340 seconds still shows, 14400 does not, so exactly
// four hours already counts as too old.
TEST_F(AdsWorld, an_app_open_ad_shows_until_it_is_four_hours_old) {
    struct Case {
        int64_t age;
        bool shows;
    } cases[] = {{3 * 3600 + 59 * 60, true}, {4 * 3600, false}};
    for (const Case& c : cases) {
        Make();
        Seconds(1.5f);
        // The UTC clock stands still while frames pass, so after the clock is moved the ad is
        // exactly c.age old.
        auto& appOpen = *Manager().AppOpen;
        ASSERT_NE(appOpen.appopenAd, nullptr);
        *utc += c.age;
        auto* lifecycle = world->FindActive("AppLifecycle")->GetComponent<AppLifecycle>();
        lifecycle->GoToBackground();
        lifecycle->ReturnToForeground();
        // App state changes reach their listeners when the world next steps, not inside
        // ReturnToForeground.
        Frames(1);
        EXPECT_EQ(Covered(), c.shows) << c.age;
    }
}

TEST_F(AdsWorld, a_second_return_to_the_foreground_while_the_app_open_ad_is_up_shows_nothing) {
    Seconds(1.5f);
    auto* lifecycle = world->FindActive("AppLifecycle")->GetComponent<AppLifecycle>();
    lifecycle->GoToBackground();
    lifecycle->ReturnToForeground();
    Frames(1);
    ASSERT_TRUE(Covered());
    // Comparing the cover object itself tells the same ad still being up from a second one that
    // took its place.
    const SceneObject* first = world->cover();
    lifecycle->GoToBackground();
    lifecycle->ReturnToForeground();
    // Lets the close button appear, which takes about three seconds.
    Seconds(3.1f);
    EXPECT_EQ(world->cover(), first);
    Press("AdCover/AdClose");
    Frames(2);  // the reports of presenting and of the two trips arrive; none shows more
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Manager().AppOpen->AppOpenShowingAd);
    // Leaves ample time for the reload, which takes at most 0.4 seconds.
    Seconds(1);
    EXPECT_NE(Manager().AppOpen->appopenAd, nullptr);  // a fresh one for the next return
}

TEST_F(AdsWorld, a_skipped_video_reaches_the_dispatcher_and_grants_nothing_from_either_network) {
    for (int source : {0, 1}) {
        Make();
        Frames(1);
        // PR1 chooses which network is asked first, so the two rounds test the skip report of
        // each.
        Manager().MData.PR1 = source;
        Seconds(1.5f);
        world->prefs().SetInt("Reward", 99);
        Manager().ShowRewarded();
        ASSERT_TRUE(Covered()) << source;
        Seconds(2.1f);
        Press("AdCover/AdSkip");
        Frames(3);
        // Reward keeps its value because nothing was granted, yet CanReward must be 0: a gate left
        // open would let a later report grant this reward.
        EXPECT_EQ(Pref("Reward"), 99) << source;
        EXPECT_EQ(Pref("CanReward"), 0) << source;
        EXPECT_FALSE(world->log().HasLineSince(0, "Reward 99")) << source;
    }
}

// The stored gate has to be there before the services start, so the world is made without booting
// and the two boot calls follow by hand.
TEST_F(AdsWorld, a_gate_left_open_by_an_earlier_run_is_shut_at_launch) {
    Make(Reliable(), false);
    world->prefs().SetInt("CanReward", 1);
    content::RegisterScenes(*world);
    content::CreateRunServices(*world);
    EXPECT_EQ(Pref("CanReward"), 0);
}
