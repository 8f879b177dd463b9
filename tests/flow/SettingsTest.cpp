/*
 * Checks the settings panel and the repair of stored values. The panel tests press switches and
 * steppers and compare the stored number with what the screen shows; the launch tests put bad
 * numbers in the store before Boot and expect corrected ones, with a warning, afterwards. Sound
 * and Music share one code: 1 is off, 2 is on, and 0 or a missing key means never chosen.
 */
#include "MenuFixture.h"
#include "flow/SettingStepper.h"
#include "flow/Settings.h"
#include "platform/UserSettings.h"

namespace {
platform::AudioSource& Music(platform::World& world) {
    return *world.Find("BackgroundMusic")->GetComponent<platform::AudioSource>();
}
}  // namespace

TEST_F(Menus, the_sound_and_music_switches_show_what_is_stored_and_music_decides_the_music) {
    struct Case {
        int sound, music;
        bool soundOnShown, musicOnShown, musicPlays;
    };
    // A stored music choice wins over the sound switch: sound 1 with music 2 still plays. Without
    // one, sound 1 silences the music although the music switch goes on showing on.
    const Case cases[] = {
        {0, 0, true, true, true},   // never chosen: as the scene has them
        {1, 2, false, true, true},  // sound off, music on
        {2, 1, true, false, false},
        {1, 0, false, true, false},  // sound off alone silences the music
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Sound " << c.sound << " Music " << c.music);
        Restart(Config());
        // A 0 is not written, so the key stays missing, as it is for a new player.
        if (c.sound) SetPref("Sound", c.sound);
        if (c.music) SetPref("Music", c.music);
        Open("MainMenu");
        Click("SettingButton");
        EXPECT_EQ(Active("SoundOnButton"), c.soundOnShown);
        EXPECT_EQ(Active("SoundOffButton"), !c.soundOnShown);
        EXPECT_EQ(Active("MusicOnButton"), c.musicOnShown);
        EXPECT_EQ(Active("MusicOffButton"), !c.musicOnShown);
        EXPECT_EQ(Music(world).isActiveAndEnabled(), c.musicPlays);
    }
}

TEST_F(Menus, the_switches_store_their_choice_and_switch_the_music) {
    Open("MainMenu");
    Click("SettingButton");
    // The button named on is the one seen while the music is on, so pressing it turns the music
    // off and stores 1; the off button then takes its place and stores 2.
    Click("MusicOnButton");
    EXPECT_EQ(Pref("Music"), 1);
    EXPECT_FALSE(Music(world).enabled());
    EXPECT_TRUE(Active("MusicOffButton"));
    Click("MusicOffButton");
    EXPECT_EQ(Pref("Music"), 2);
    EXPECT_TRUE(Music(world).enabled());
    Click("SoundOnButton");
    EXPECT_EQ(Pref("Sound"), 1);
    Click("BackButton");
    EXPECT_FALSE(Active("settingsPanel"));
}

TEST_F(Menus, a_setting_row_steps_within_its_range_and_shows_its_value) {
    Open("MainMenu");
    Click("SettingButton");
    EXPECT_EQ(Text("masterVolume/Value"), "100%");
    Click("masterVolume/Increase");
    EXPECT_EQ(Pref("masterVolume"), 100);  // already at the top
    // Twelve equal whole steps cannot add up to exactly 100, so ending on 0 shows that the row
    // stops at its lower end.
    for (int i = 0; i < 12; ++i) Click("masterVolume/Decrease");
    EXPECT_EQ(Pref("masterVolume"), 0);
    EXPECT_EQ(Text("masterVolume/Value"), "0%");
    Click("reduceMotion/Toggle");
    EXPECT_EQ(Pref("reduceMotion"), 1);
    EXPECT_EQ(ButtonOf("reduceMotion/Toggle").label, "On");
    Click("reduceMotion/Toggle");
    EXPECT_EQ(Pref("reduceMotion"), 0);
    EXPECT_EQ(ButtonOf("reduceMotion/Toggle").label, "Off");
}

TEST_F(Menus, stored_settings_out_of_range_are_brought_back_with_a_warning_at_launch) {
    SetPref("masterVolume", 900);
    SetPref("lookSensitivity", -5);
    SetPref("touchOpacity", 0);
    SetPref("brightness", 120);
    // No scene is opened: the values must be right after launch alone.
    Boot();
    EXPECT_EQ(Pref("masterVolume"), 100);
    EXPECT_EQ(Pref("lookSensitivity"), 10);
    EXPECT_EQ(Pref("touchOpacity"), 20);
    // In range, so it has to come through unchanged.
    EXPECT_EQ(Pref("brightness"), 120);
    // A setting nobody stored stays missing; the repair does not fill in defaults.
    EXPECT_FALSE(world.prefs().HasKey("musicVolume"));
    EXPECT_TRUE(
        world.log().HasLineSince(0, "preferences: masterVolume 900 is outside 0..100; using 100"));
    EXPECT_TRUE(world.log().HasLineSince(
        0, "preferences: lookSensitivity -5 is outside 10..400; using 10"));
    EXPECT_TRUE(
        world.log().HasLineSince(0, "preferences: touchOpacity 0 is outside 20..100; using 20"));
}

TEST(UserSettings, a_value_read_is_always_inside_its_range) {
    platform::ErrorLog log;
    platform::PreferenceStore store("", log);
    // Nothing is stored under this key yet, so 100 is the default.
    EXPECT_EQ(platform::ReadSetting(store, platform::setting::kMusicVolume), 100);
    store.SetInt("musicVolume", -40);
    // The limit is applied on reading, so this holds for a value stored after launch too.
    EXPECT_EQ(platform::ReadSetting(store, platform::setting::kMusicVolume), 0);
    store.SetInt("promptTextSize", 1000);
    EXPECT_FLOAT_EQ(platform::ReadSettingScale(store, platform::setting::kPromptTextSize), 1.5f);
    // An unknown name gives null, which callers have to check before use.
    EXPECT_EQ(platform::FindUserSetting("nothing"), nullptr);
}

TEST_F(Menus, stored_game_values_outside_their_meaning_are_brought_back_once_with_a_warning) {
    // The two kinds of key are repaired differently. levelUnlock and score go to the nearest
    // limit, 99 to 25 and -40 to 0, but a bad Sound or Music goes to 0, never chosen: 5 does not
    // become 2.
    struct Case {
        const char* key;
        int stored;
        int kept;  // what the run plays with
    } cases[] = {
        {"levelUnlock", 0, 1}, {"levelUnlock", -7, 1}, {"levelUnlock", 99, 25},
        {"score", -40, 0},     {"Sound", 5, 0},        {"Sound", -1, 0},
        {"Music", 3, 0},       {"levelUnlock", 1, 1},  {"score", 2147483647, 2147483647},
        {"Sound", 2, 2},       {"Music", 1, 1},
    };
    for (const Case& c : cases) {
        Restart(Config());
        SetPref(c.key, c.stored);
        Open("LevelSelection");
        EXPECT_EQ(Pref(c.key), c.kept) << c.key << " " << c.stored;
        const std::string warning =
            std::string("preferences: ") + c.key + " " + std::to_string(c.stored) + " is outside";
        int warnings = 0;
        // rfind from position 0 matches at the start of the line alone, and the comparison adds 1
        // or 0.
        for (const std::string& line : world.log().Lines()) warnings += line.rfind(warning, 0) == 0;
        // Exactly one warning for a repaired value: a second would mean that the bad number was
        // met again after the repair.
        EXPECT_EQ(warnings, c.stored == c.kept ? 0 : 1) << c.key << " " << c.stored;
    }
    // With none open, nothing could be played; brought back, the first level can be started.
    Restart(Config());
    SetPref("levelUnlock", 0);
    Open("LevelSelection");
    EXPECT_TRUE(ButtonOf("btnSelectLevel(1)").interactable);
    EXPECT_FALSE(ButtonOf("btnSelectLevel(2)").interactable);
}
