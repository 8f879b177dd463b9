/*
 * Runs the level strip through button presses and simulated seconds and checks what it stores,
 * what it shows and which scene follows. A test writes its preferences first and then opens the
 * strip, because the strip acts on them while it starts. The strip is built by the game's own
 * builder but in a scene registered here as Strip, so the world's scene name tells whether the
 * strip has since loaded another scene, its own real one included.
 */
#include "MenuFixture.h"
#include "flow/LevelSelection.h"

namespace {

std::string LevelButton(int level) {
    return "btnSelectLevel(" + std::to_string(level) + ")";
}

constexpr float kSceneStrip = -123;  // where the test's scene puts the strip

}  // namespace

struct Strip : Menus {
    // The real level strip, with its content placed where a scene of our own would put it.
    void OpenStrip() {
        Boot();
        world.RegisterScene("Strip", [](platform::World& w) {
            content::BuildLevelSelection(w);
            // Set after the build and before the first frame, so a position other than this one
            // later on was chosen by the strip's own code.
            w.Find("Content")->GetComponent<platform::ScrollContent>()->anchoredX = kSceneStrip;
        });
        world.LoadSceneNow("Strip");
        Frames(1);
    }
    float StripX() {
        return world.Find("Content")->GetComponent<platform::ScrollContent>()->anchoredX;
    }
    // Whether a button can be pressed and whether its lock is shown are read apart, so a level
    // that opens under a visible lock fails one of the two checks.
    bool Open(int level) { return ButtonOf(LevelButton(level)).interactable; }
    bool Locked(int level) { return Active((LevelButton(level) + "/lock").c_str()); }
};

TEST_F(Strip, the_strip_opens_the_levels_up_to_the_unlocked_one_and_scrolls_towards_it) {
    struct Case {
        int unlocked;
        float stripX;
    };
    // Levels 4 and 8 expect the scene's -123 back: for them the strip is not moved at all. Levels
    // 1 and 3 expect 0, which differs from -123 and so proves a move.
    const Case cases[] = {{1, 0},     {3, 0},           {4, kSceneStrip}, {5, -1815}, {6, -1815},
                          {7, -1815}, {8, kSceneStrip}, {9, -2700},       {25, -2700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "levelUnlock " << c.unlocked);
        Restart(Config());
        SetPref("levelUnlock", c.unlocked);
        OpenStrip();
        for (int level = 1; level <= 25; ++level) {
            EXPECT_EQ(Open(level), level <= c.unlocked) << level;
            EXPECT_EQ(Locked(level), level > c.unlocked) << level;
        }
        EXPECT_FLOAT_EQ(StripX(), c.stripX);
        // With all 25 open this lock is hidden and still has to be found, so the line relies on
        // Find reaching inactive objects.
        EXPECT_EQ(world.Find(LevelButton(25) + "/lock")->GetComponent<platform::Image>()->sprite,
                  c.unlocked < 25 ? "padlock" : "");
    }
}

TEST_F(Strip, a_pending_bundle_opens_its_levels_and_is_consumed_by_a_reload_of_the_strip) {
    struct Case {
        int unlocked, ten, five;
        int expectUnlocked, expectTen, expectFive;
    };
    const Case cases[] = {
        {3, 1, 0, 10, 0, 0},   // the ten-level bundle
        {12, 1, 0, 12, 0, 0},  // consumed, and the higher level stays
        {1, 1, 1, 10, 0, 0},   // both: ten first, then five, which opens nothing more
        {2, 0, 1, 5, 0, 0},    // the five-level bundle
        {25, 1, 1, 25, 1, 1},  // nothing locked: both stay pending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "levelUnlock " << c.unlocked << " ten " << c.ten << " five " << c.five);
        Restart(Config());
        SetPref("levelUnlock", c.unlocked);
        SetPref("unlock10levels_3_99", c.ten);
        SetPref("unlock5levels_1_99", c.five);
        OpenStrip();
        Frames(2);  // the reload the bundle asked for, and its first frame
        EXPECT_EQ(Pref("levelUnlock"), c.expectUnlocked);
        EXPECT_EQ(Pref("unlock10levels_3_99"), c.expectTen);
        EXPECT_EQ(Pref("unlock5levels_1_99"), c.expectFive);
        // In this table the ten-level flag ends at 0 exactly where a bundle was used up, also in
        // the fourth case, where it began at 0 and the five-level bundle caused the reload. A case
        // without a bundle would need a column of its own.
        bool reloaded = c.expectTen == 0;
        EXPECT_EQ(world.sceneName(), reloaded ? "LevelSelection" : "Strip");
        for (int level = 1; level <= 25; ++level)
            EXPECT_EQ(Open(level), level <= c.expectUnlocked) << level;
    }
}

TEST_F(Strip, the_all_levels_flag_hides_every_lock_and_leaves_the_unlocked_level_alone) {
    SetPref("levelUnlock", 2);
    SetPref("unlockalllevels_6_99", 1);
    SetPref("unlock10levels_3_99", 1);
    OpenStrip();
    // The same wait as for a bundle, so a reload would have had time to show.
    Frames(2);
    for (int level = 1; level <= 25; ++level) {
        EXPECT_FALSE(Locked(level)) << level;
        EXPECT_TRUE(Open(level)) << level;
    }
    EXPECT_EQ(Pref("levelUnlock"), 2);
    EXPECT_EQ(Pref("unlock10levels_3_99"), 1);  // pending until a lock needs it
}

TEST_F(Strip, a_chosen_level_is_stored_at_once_and_played_after_five_seconds) {
    SetPref("levelUnlock", 3);
    OpenStrip();
    // Counted after the strip has opened, so requests made on the way here do not matter.
    int interstitials = Ads().interstitialRequests;
    Click(LevelButton(3).c_str());
    EXPECT_EQ(Pref("level"), 3);
    EXPECT_TRUE(Active("loading"));
    EXPECT_EQ(Ads().interstitialRequests, interstitials + 1);
    // 4.9 s and then 0.2 s more make 5.1 s, which puts the change of scene on both sides of the
    // five-second mark.
    Seconds(4.9f);
    EXPECT_EQ(world.sceneName(), "Strip");
    Seconds(0.2f);
    EXPECT_EQ(world.sceneName(), "GamePlay");
    Frames(1);
    EXPECT_TRUE(Active("Level3"));
}

TEST_F(Strip, a_locked_level_refuses_the_press_and_nothing_starts) {
    SetPref("levelUnlock", 3);
    OpenStrip();
    // Pressed directly, since the refusal itself is the result under test.
    EXPECT_FALSE(ButtonOf(LevelButton(4)).Press());
    // Longer than the five seconds a chosen level waits, so a start that was merely delayed would
    // be seen.
    Seconds(6);
    // Asks for the key and not its value: a refused press must not write even a default.
    EXPECT_FALSE(world.prefs().HasKey("level"));
    EXPECT_FALSE(Active("loading"));
    EXPECT_EQ(world.sceneName(), "Strip");
}

TEST_F(Strip, back_goes_to_the_menu_after_a_second) {
    OpenStrip();
    Click("btn_back");
    EXPECT_TRUE(Active("loading"));
    // 0.9 s and then 1.1 s in total, either side of the one-second wait.
    Seconds(0.9f);
    EXPECT_EQ(world.sceneName(), "Strip");
    Seconds(0.2f);
    EXPECT_EQ(world.sceneName(), "MainMenu");
}
