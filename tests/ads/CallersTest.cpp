/*
 * Checks the game code that asks for advertisements, from the pause and game-over panels to the
 * reward grant. The first test plays one level under each way of having no ad, the second puts a
 * card over the failed panel, and the third fires random reward requests and compares the log with
 * what was watched. They use the booted world of AdsWorld, with PlayLevel loading the level scene
 * where one is needed.
 */
#include <random>

#include "AdsFixture.h"
#include "flow/GameManager.h"
#include "flow/Preferences.h"

using namespace platform;

namespace {

struct Mode {
    const char* name;
    AdSettings settings;
};

// Four different ways to have nothing to show: networks switched off, loads that find no ad,
// initialization that fails, and loads of 1000 seconds, far longer than the test's own run.
std::vector<Mode> QuietModes() {
    AdSettings failing = AdsWorld::Reliable();
    failing.primary.fillRate = failing.secondary.fillRate = 0;
    AdSettings broken = AdsWorld::Reliable();
    broken.primary.initFails = broken.secondary.initFails = true;
    AdSettings slow = AdsWorld::Reliable();
    slow.primary.latencyMin = slow.secondary.latencyMin = 1000;
    slow.primary.latencyMax = slow.secondary.latencyMax = 1000;
    return {{"off", AdSettings::Off()},
            {"failing", failing},
            {"not initializing", broken},
            {"slow", slow}};
}

}  // namespace

struct Callers : AdsWorld {
    void PlayLevel(int level) {
        world->prefs().SetInt("level", level);
        world->prefs().SetInt("levelUnlock", level);
        // The level is stored on both sides of Reset, so that Reset runs with it and the scene
        // loads with it, whatever Reset does to the two keys.
        Preferences::Instance->Reset();
        world->prefs().SetInt("level", level);
        world->prefs().SetInt("levelUnlock", level);
        world->LoadSceneNow("GamePlay");
        Frames(2);
    }
};

// Panels, time scale and scene loads must not depend on an ad callback: a caller that waited for
// one would hang here.
TEST_F(Callers, every_caller_keeps_its_panels_time_and_scenes_when_no_ad_can_show) {
    for (const Mode& mode : QuietModes()) {
        SCOPED_TRACE(mode.name);
        Make(mode.settings);
        PlayLevel(2);
        Seconds(2);
        Press("btn_pause");
        EXPECT_TRUE(Active("pnPause"));
        EXPECT_EQ(world->time().timeScale, 0);
        Press("btn_resume");
        EXPECT_EQ(world->time().timeScale, 1);
        GameManager::instance->GameOver();
        EXPECT_TRUE(Active("pnGameOver"));
        EXPECT_EQ(world->time().timeScale, 0);
        Press("LevelSkip");
        // Longer than a ten-second video, so a skip that was granted by time alone would show.
        Seconds(12);
        EXPECT_TRUE(Active("pnGameOver"));  // no video, no skip
        EXPECT_EQ(Pref("Reward"), 1);
        // Kept only for comparison. Once the scene is loaded again it must not be dereferenced.
        GameManager* lost = GameManager::instance;
        Press("btn_Replay");
        Seconds(1.05f);
        EXPECT_NE(GameManager::instance, lost);  // the scene was loaded again on time
        EXPECT_FALSE(Covered());
    }
}

TEST_F(Callers, a_card_over_the_failed_panel_holds_the_game_and_hands_it_back_unchanged) {
    PlayLevel(2);
    Seconds(2);
    GameManager::instance->GameOver();
    ASSERT_TRUE(Covered());
    double t = world->time().time;
    // The replay button is on screen but lies under the card, so the press is refused.
    EXPECT_FALSE(world->FindActive("btn_Replay")->GetComponent<Button>()->Press());
    Seconds(3);
    EXPECT_EQ(world->time().time, t);
    Press("AdCover/AdClose");
    EXPECT_TRUE(Active("pnGameOver"));
    // The zero is the game-over panel's own pause. Closing the card must give back that value and
    // not simply set 1.
    EXPECT_EQ(world->time().timeScale, 0);
    Press("btn_Replay");
}

// The fixed seed repeats the same 300 rounds in each run. Reward 99 serves as a marker: each grant
// leaves one "Reward 99" line in the log, and those lines are counted at the end.
TEST_F(Callers, many_requests_grant_exactly_the_videos_watched_to_their_end) {
    AdSettings s = Reliable();
    s.videoLength = 1;
    s.skipDelay = 0;
    Make(s);
    Seconds(1.5f);
    std::mt19937 random(5);
    int watched = 0, skipped = 0, unseen = 0;
    for (int i = 0; i < 300; ++i) {
        Manager().MData.PR1 = static_cast<int>(random() % 7);
        world->prefs().SetInt("Reward", 99);
        Manager().ShowRewarded();
        if (!Covered()) {
            ++unseen;  // nothing ready: the armed reward waits
        } else if (random() % 2) {
            Seconds(1.05f);
            Press("AdCover/AdClose");
            ++watched;
        } else {
            // At most 49 frames, about 0.82 seconds, so the skip always comes before the
            // one-second video ends.
            Frames(static_cast<int>(random() % 50));
            Press("AdCover/AdSkip");
            ++skipped;
        }
        // Waits of 2 to 61 frames. A reload takes 12 to 24 frames, so some requests come too early
        // and find nothing ready.
        Frames(static_cast<int>(random() % 60) + 2);
    }
    long granted = std::count(world->log().Lines().begin(), world->log().Lines().end(),
                              std::string("Reward 99"));
    EXPECT_EQ(granted, watched);
    // Guards the test itself: equal counts would prove little if one of the branches had hardly
    // run.
    EXPECT_GT(skipped, 50);
    EXPECT_GT(watched, 50);
    EXPECT_GT(unseen, 0);
    EXPECT_EQ(Pref("CanReward"), 0);
}
