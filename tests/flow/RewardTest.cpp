/*
 * Follows a level skip from the click to the completed level. The click leaves a code in "Reward",
 * the gate opens when the video was watched, and `OnWatchVideoReward` then acts on the code and
 * clears it. The other tests stop that path at one point each: no network, a closed gate, or a
 * code that stands for nothing.
 */
#include "GamePlayFixture.h"

TEST_F(GamePlay, a_level_skip_without_network_shows_the_message_and_asks_for_nothing) {
    platform::WorldConfig c = Config();
    c.network = platform::NetworkMode::Off;
    Restart(std::move(c));
    Play(2, 2);
    Click("LevelSkip");
    EXPECT_TRUE(Active("InternetNotAvailable"));
    EXPECT_EQ(Pref("Reward"), 0);
    EXPECT_EQ(Ads().rewardedRequests, 0);
    Click("AdsNotAvai");
    EXPECT_FALSE(Active("InternetNotAvailable"));
}

TEST_F(GamePlay, a_skipped_level_completes_after_the_video_even_when_it_was_lost) {
    Play(2, 2);
    Game().GameOver();
    Click("LevelSkip");
    EXPECT_EQ(Pref("Reward"), 1);
    // Counted after the lost level, so that only requests made by the skip itself show up in the
    // comparison below.
    int interstitials = Ads().interstitialRequests;
    MainGameManager::instance->OpenRewardGate();  // the network's report of a watched video
    MainGameManager::instance->OnWatchVideoReward();
    EXPECT_TRUE(Active("pnLevelComplete"));
    EXPECT_FALSE(Active("pnGameOver") && !Active("pnLevelComplete"));
    EXPECT_GE(Pref("score"), 100);
    EXPECT_EQ(Pref("levelUnlock"), 3);
    EXPECT_EQ(Ads().interstitialRequests, interstitials);  // none for a skipped level
    EXPECT_EQ(Pref("Reward"), 0);
    EXPECT_EQ(Pref("CanReward"), 0);
    EXPECT_TRUE(world.log().HasLineSince(0, "Reward 1"));
}

TEST_F(GamePlay, an_armed_reward_waits_while_the_gate_is_closed) {
    Play(2, 2);
    world.prefs().SetInt("Reward", 1);
    MainGameManager::instance->OnWatchVideoReward();
    EXPECT_EQ(Pref("Reward"), 1);
    EXPECT_FALSE(Active("pnLevelComplete"));
}

TEST_F(GamePlay, a_reward_code_outside_the_table_is_cleared_without_effect) {
    Play(2, 2);
    // 0 and 14 lie just beyond 1 and 13, the codes the level skip and the shop's video offer
    // store. Both keys are set again in each round because the call clears the code.
    for (int code : {0, 14, -3, 99}) {
        world.prefs().SetInt("Reward", code);
        world.prefs().SetInt("CanReward", 1);
        MainGameManager::instance->OnWatchVideoReward();
        EXPECT_EQ(Pref("Reward"), 0) << code;
        EXPECT_FALSE(Active("pnLevelComplete")) << code;
    }
}
