/*
 * Plays the real gameplay scene through its endings, its pause and its buttons, and checks the
 * outcome in the stored preferences, the active panels and the world's time scale. Play stores the
 * level and the unlocked level before it loads the scene; a test then calls the game manager or
 * presses a button, and steps the world until a delayed effect is due.
 */
#include "GamePlayFixture.h"

#include "flow/LevelManager.h"
#include "flow/ScoreScript.h"

namespace {
// One row: the level played, the highest level open before it and the highest open afterwards.
// lastLevelView selects the final screen, where GameComp replaces levelComp and the next button is
// gone.
struct UnlockCase {
    int level, unlocked, expected;
    bool lastLevelView;
};
}  // namespace

TEST_F(GamePlay, completion_raises_the_unlock_only_for_the_highest_open_level) {
    // Completing 3 with 3 open gives 4, completing 2 with 4 open leaves 4, and 25 stays at 25
    // because no level follows it.
    const UnlockCase cases[] = {
        {3, 3, 4, false}, {2, 4, 4, false}, {25, 25, 25, true}, {1, 1, 2, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " unlocked " << c.unlocked);
        // A completion leaves its flag set and the clock stopped, so each row needs a world of its
        // own.
        Restart(Config());
        Play(c.level, c.unlocked);
        Game().LevelComplete();
        EXPECT_EQ(Pref("levelUnlock"), c.expected);
        EXPECT_TRUE(Active("pnLevelComplete"));
        EXPECT_FALSE(Active("pnGamePlay"));
        EXPECT_EQ(Active("GameComp"), c.lastLevelView);
        EXPECT_EQ(Active("levelComp"), !c.lastLevelView);
        EXPECT_EQ(Active("btn_Next"), !c.lastLevelView);
        EXPECT_EQ(world.time().timeScale, 0);
        // The line holds the new unlock and then the level, "4 3" for the first row.
        EXPECT_TRUE(world.log().HasLineSince(
            0, std::to_string(c.expected) + " " + std::to_string(c.level)));
    }
}

TEST_F(GamePlay, the_level_manager_switches_on_the_stored_level_and_places_the_player) {
    Play(4, 4);
    EXPECT_TRUE(Active("Level4"));
    EXPECT_FALSE(Active("Level3"));
    EXPECT_EQ(world.Find("GameManager")->GetComponent<LevelManager>()->curLevel, 4);
}

TEST_F(GamePlay, a_test_level_is_stored_at_every_start) {
    Boot();
    world.RegisterScene("Test", [](platform::World& w) {
        content::BuildGamePlayScene(w);
        // The test level is set while the scene is being built, so it is in place before the first
        // frame runs.
        auto* lm = w.Find("GameManager")->GetComponent<LevelManager>();
        lm->testLevel = true;
        lm->testLevelNum = 9;
    });
    world.LoadSceneNow("Test");
    Frames(1);
    EXPECT_EQ(Pref("level"), 9);
    EXPECT_TRUE(Active("Level9"));
}

TEST_F(GamePlay, the_first_report_wins_and_the_second_changes_nothing_on_screen) {
    Play(2, 2);
    Game().LevelComplete();
    int coins = Pref("score");
    Game().GameOver();
    // The late report still raises its own flag; the panels and the balance stay as the first
    // report left them.
    EXPECT_TRUE(Game().isOver);
    EXPECT_FALSE(Active("pnGameOver"));
    EXPECT_TRUE(Active("pnLevelComplete"));
    EXPECT_EQ(Pref("score"), coins);

    // Loading the scene again gives a new game manager with its flags down, so the opposite order
    // can be tried in the same world.
    world.LoadSceneNow("GamePlay");
    Frames(2);
    Game().GameOver();
    int unlocked = Pref("levelUnlock");
    Game().LevelComplete();
    EXPECT_TRUE(Game().isCompleted);
    EXPECT_FALSE(Active("pnLevelComplete"));
    EXPECT_TRUE(Active("pnGameOver"));
    EXPECT_EQ(Pref("levelUnlock"), unlocked);
}

TEST_F(GamePlay, the_coin_award_is_between_100_and_199_on_top_of_the_current_balance) {
    // Twenty seeds sample the random award, and a failing one can be repeated because the seed is
    // fixed in the config.
    for (int seed = 1; seed <= 20; ++seed) {
        platform::WorldConfig c = Config();
        c.seed = seed;
        Restart(std::move(c));
        Play(1, 1);
        world.prefs().SetInt("score", 1000);  // coins given earlier in the scene
        Frames(1);
        Game().LevelComplete();
        int award = Pref("score") - 1000;
        EXPECT_GE(award, 100);
        EXPECT_LE(award, 199);
        EXPECT_EQ(world.Find("textScore")->GetComponent<platform::TextLabel>()->text,
                  std::to_string(Pref("score")));
    }
}

TEST_F(GamePlay, next_on_the_last_level_plays_it_again) {
    Play(25, 25);
    Game().LevelComplete();
    Game().btn_Next();
    Seconds(1.2f);
    EXPECT_EQ(Pref("level"), 25);
    EXPECT_EQ(world.sceneName(), "GamePlay");
    // The scene's name would be the same without a reload, so the cleared flag is what proves that
    // the level began again.
    EXPECT_FALSE(Game().isCompleted);
}

TEST_F(GamePlay, pause_and_resume_stop_and_restart_time) {
    Play(1, 1);
    // Counted from here, so that requests made while the scene was loading do not matter.
    int before = Ads().interstitialRequests;
    Click("btn_pause");
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_TRUE(Active("pnPause"));
    EXPECT_FALSE(Active("pnGamePlay"));
    EXPECT_EQ(Ads().interstitialRequests, before + 1);
    Click("btn_resume");
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(Active("pnGamePlay"));
}

TEST_F(GamePlay, the_main_menu_button_loads_the_menu_a_second_later_then_asks_for_an_interstitial) {
    Play(1, 1);
    Game().GameOver();
    int before = Ads().interstitialRequests;
    Click("btn_MainMenu");
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(Active("loading"));
    // 0.9 s is 54 frames, just short of the one-second delay, and the 12 frames of the next wait
    // carry it past.
    Seconds(0.9f);
    EXPECT_EQ(world.sceneName(), "GamePlay");
    Seconds(0.2f);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    EXPECT_EQ(Ads().interstitialRequests, before + 1);
}

TEST_F(GamePlay, replay_reloads_the_same_level_from_its_defaults) {
    Play(3, 5);
    Game().GameOver();
    Click("btn_Replay");
    Seconds(1.1f);
    EXPECT_EQ(Pref("level"), 3);
    EXPECT_FALSE(Game().isOver);
    EXPECT_TRUE(Active("Level3"));
}

TEST_F(GamePlay, the_completion_pauses_audio_only_two_seconds_after_time_runs_again) {
    Play(1, 1);
    Game().LevelComplete();
    // The completion has set the time scale to 0, so these 300 frames do not use up the two-second
    // wait.
    Seconds(5);
    EXPECT_FALSE(world.audioPaused);
    world.SetTimeScale(1);
    Seconds(2.1f);
    EXPECT_TRUE(world.audioPaused);
}
