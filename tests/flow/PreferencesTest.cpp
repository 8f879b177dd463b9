/*
 * Checks how the run's `Preferences` object and the world's store keep in step. Values are read at
 * `Boot`, a setter writes them back to the store, and other code may write the same keys in
 * between, so several tests change the store behind the object's back and then save. The rest
 * covers limits: a folder that cannot be written, a full balance and a level outside the list.
 */
#include "GamePlayFixture.h"

TEST_F(GamePlay, an_empty_store_reads_as_the_first_level_with_no_coins) {
    Boot();
    Preferences& p = *Preferences::Instance;
    EXPECT_EQ(p.Level(), 1);
    EXPECT_EQ(p.LevelUnlock(), 1);
    EXPECT_EQ(p.Score(), 0);
    EXPECT_EQ(p.RateUs(), 1);
    EXPECT_EQ(p.SwordSelected(), 1);
    EXPECT_EQ(p.Control(), 1);
}

TEST_F(GamePlay, setting_one_value_writes_all_eight_keys_even_when_unchanged) {
    Boot();
    Preferences::Instance->SetLevel(1);
    // Only the level was set, and to the value it already had, yet the other seven keys must
    // appear too.
    for (const char* key : {"level", "levelUnlock", "score", "rateUs", "control", "swordSelected",
                            "sword1Unlock", "sword2Unlock"}) {
        EXPECT_TRUE(world.prefs().HasKey(key)) << key;
    }
    EXPECT_FALSE(world.prefs().dirty());  // flushed at once
}

TEST_F(GamePlay, reset_empties_the_whole_store_and_reloads_the_defaults) {
    Boot();
    world.prefs().SetInt("OneTimeOpen", 1);
    world.prefs().SetInt("Character3", 1);
    Preferences::Instance->SetLevel(7);
    Preferences::Instance->Reset();
    EXPECT_TRUE(world.prefs().values().empty());
    EXPECT_EQ(Preferences::Instance->Level(), 1);
}

TEST_F(GamePlay, saving_the_level_never_puts_an_older_balance_back) {
    Boot();
    Preferences::Instance->SetScore(50);
    world.prefs().SetInt("score", 400);  // the coin display or the shop wrote it
    Preferences::Instance->SetLevel(2);
    // The save must take up the 400 found in the store; writing back the 50 it was last given
    // would lose coins.
    EXPECT_EQ(Pref("score"), 400);
    EXPECT_EQ(Preferences::Instance->Score(), 400);
}

TEST_F(GamePlay, coins_awarded_at_the_end_are_still_there_after_next) {
    Play(2, 2);
    Game().LevelComplete();
    int coins = Pref("score");
    // Level 2 pays at least 100. The exact sum is kept, to be compared once the next level has
    // loaded.
    EXPECT_GE(coins, 100);
    Click("btn_Next");
    Seconds(1.5f);
    EXPECT_EQ(Pref("score"), coins);
    EXPECT_EQ(Pref("level"), 3);
}

TEST_F(GamePlay, a_read_only_data_folder_leaves_the_game_running_on_values_in_memory) {
    platform::WorldConfig c = Config();
    c.dataDir = "/proc/self";  // refuses new files, even to root
    // A second world is set up by hand beside the fixture's, in the order scenes, services, load.
    // The static instances used below must then belong to it.
    platform::World refusing(std::move(c));
    content::RegisterScenes(refusing);
    content::CreateRunServices(refusing);
    refusing.LoadSceneNow("GamePlay");
    for (int i = 0; i < 10; ++i) refusing.Step(1.0f / 60);
    GameManager::instance->LevelComplete();
    EXPECT_EQ(Preferences::Instance->LevelUnlock(), 2);
    int errors = 0;
    for (auto& line : refusing.log().Lines())
        errors += line.find("cannot save") != std::string::npos;
    // Exactly one line is accepted, so a failure logged anew at every save would break this.
    EXPECT_EQ(errors, 1);
}

TEST_F(GamePlay, a_level_award_on_a_full_balance_stops_at_the_largest_balance) {
    Play(2, 2);
    world.prefs().SetInt("score", INT32_MAX);
    Game().LevelComplete();
    EXPECT_EQ(Pref("score"), INT32_MAX);
}

TEST_F(GamePlay, a_stored_level_outside_the_list_is_written_back_as_the_nearest_level) {
    Boot();
    struct Case {
        // 99 comes back as 25, the last level, and everything below 1 comes back as 1. The 7 shows
        // that a valid level is left alone.
        int stored, saved;
    } cases[] = {{99, 25}, {0, 1}, {-5, 1}, {INT32_MIN, 1}, {7, 7}};
    for (auto& c : cases) {
        world.prefs().SetInt("level", c.stored);
        Preferences::Instance->SetScore(10);  // any save writes every value
        EXPECT_EQ(Pref("level"), c.saved) << c.stored;
    }
}
