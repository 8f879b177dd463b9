/*
 * Checks InputBindings from stored preference to on-screen label: assignments outlive a restart,
 * bad or clashing stored values give way to defaults with a line in the log, and a taken key is
 * traded or refused. Stored values have to be in the preferences before Boot, after which the
 * tests expect them to be read and repaired. The later tests drive the controls page and the
 * prompt in play, changing input or bindings and then stepping a frame before they read the text.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "MenuFixture.h"
#include "flow/ControlsPage.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

bool Logged(World& world, const std::string& line) {
    const auto& lines = world.log().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The process id and the test's name keep runs side by side out of one another's preferences.
fs::path TestFolder() {
    return fs::temp_directory_path() /
           ("prankhouse-bindings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace

TEST_F(Menus, a_changed_binding_is_kept_in_the_preferences_and_read_after_a_restart) {
    fs::path dir = TestFolder();
    // Clears what an interrupted run may have left; a folder that isn't there is no error.
    fs::remove_all(dir);
    WorldConfig config = Config();
    config.dataDir = dir;
    Restart(std::move(config));
    Boot();
    auto& bindings = world.System<InputBindings>();
    bindings.AssignKey(PlayAction::Jump, KeyCode::G);
    bindings.AssignPad(PlayAction::Hint, PadButton::RightShoulder);
    // The second world learns of the changes through dir, so they have to be on disk before this
    // one is replaced.
    world.prefs().Flush();

    // The first config was moved from, so it is built afresh; the same dir is what links both
    // runs.
    config = Config();
    config.dataDir = dir;
    Restart(std::move(config));
    Boot();
    EXPECT_EQ(world.System<InputBindings>().key(PlayAction::Jump), KeyCode::G);
    EXPECT_EQ(world.System<InputBindings>().pad(PlayAction::Hint), PadButton::RightShoulder);
    EXPECT_EQ(world.System<InputBindings>().key(PlayAction::PickUp), KeyCode::F);
    std::ifstream in(dir / "prefs");
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Only what differs from the defaults is written.
    EXPECT_NE(text.find("keyJump=10"), std::string::npos) << text;
    EXPECT_EQ(text.find("keyPickUp"), std::string::npos) << text;
    fs::remove_all(dir);
}

TEST_F(Menus, a_stored_binding_that_names_no_key_is_reported_and_the_default_used) {
    struct Case {
        const char* pref;
        int value;
        const char* report;
    };
    const Case cases[] = {
        {"keyJump", 9999, "preferences: keyJump 9999 names no key it may have; using the default"},
        {"keyJump", 0, "preferences: keyJump 0 names no key it may have; using the default"},
        {"keyJump", -44, "preferences: keyJump -44 names no key it may have; using the default"},
        // Escape stays the way out: no action but the pause may have it.
        {"keyJump", 41, "preferences: keyJump 41 names no key it may have; using the default"},
        {"keyJump", 82, "preferences: keyJump 82 names no key it may have; using the default"},
        {"padJump", 17, "preferences: padJump 17 names no button it may have; using the default"},
        {"padJump", 10, "preferences: padJump 10 names no button it may have; using the default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pref << "=" << c.value);
        // A fresh world per case: a line logged or a preference left by the case before could
        // otherwise pass or spoil this one.
        Restart(Config());
        SetPref(c.pref, c.value);
        Boot();
        EXPECT_TRUE(Logged(world, c.report));
        // Both devices are looked at whichever one was damaged: a bad button must not disturb the
        // key, nor the other way round.
        EXPECT_EQ(world.System<InputBindings>().key(PlayAction::Jump), KeyCode::Space);
        EXPECT_EQ(world.System<InputBindings>().pad(PlayAction::Jump), PadButton::A);
        // The damaged value is gone, so the next start says nothing more.
        EXPECT_FALSE(world.prefs().HasKey(c.pref));
    }
}

TEST_F(Menus, two_actions_stored_on_one_key_put_that_device_back_to_its_defaults) {
    // G alone is a key either action may have, so these values get past the check on single
    // bindings and fail on the clash between them.
    SetPref("keyJump", static_cast<int>(KeyCode::G));
    SetPref("keyPickUp", static_cast<int>(KeyCode::G));
    SetPref("padJump", static_cast<int>(PadButton::Y));  // the controller is not touched
    Boot();
    EXPECT_TRUE(Logged(world,
                       "preferences: two actions share a key; the keyboard's bindings; "
                       "using the defaults"));
    auto& bindings = world.System<InputBindings>();
    EXPECT_EQ(bindings.key(PlayAction::Jump), KeyCode::Space);
    EXPECT_EQ(bindings.key(PlayAction::PickUp), KeyCode::F);
    EXPECT_FALSE(world.prefs().HasKey("keyJump"));
    // Y was the throw's: the controller's table clashes too and goes back as well.
    EXPECT_EQ(bindings.pad(PlayAction::Jump), PadButton::A);
}

TEST_F(Menus, giving_an_action_a_key_another_has_trades_their_keys_and_resets_bring_all_back) {
    Boot();
    auto& bindings = world.System<InputBindings>();
    EXPECT_FALSE(bindings.changed());
    // The result names the action that lost the key. Jump held Space and Pick up F, so Pick up
    // ends with Space.
    EXPECT_EQ(bindings.AssignKey(PlayAction::Jump, KeyCode::F), PlayAction::PickUp);
    EXPECT_EQ(bindings.key(PlayAction::Jump), KeyCode::F);
    EXPECT_EQ(bindings.key(PlayAction::PickUp), KeyCode::Space);
    // The pause cannot hand Escape to another action, so it cannot trade it away.
    EXPECT_EQ(bindings.AssignKey(PlayAction::Jump, KeyCode::Escape), std::nullopt);
    // F is Jump's by now; the trade would hand Jump Escape, so it is refused and Pause keeps its
    // key.
    EXPECT_EQ(bindings.AssignKey(PlayAction::Pause, KeyCode::F), std::nullopt);
    EXPECT_EQ(bindings.key(PlayAction::Pause), KeyCode::Escape);
    // A controller button may go to an action that had none: the other is left with none.
    EXPECT_EQ(bindings.AssignPad(PlayAction::Beckon, PadButton::X), PlayAction::PickUp);
    EXPECT_EQ(bindings.pad(PlayAction::PickUp), PadButton::None);
    EXPECT_TRUE(bindings.changed());
    bindings.Reset();
    EXPECT_FALSE(bindings.changed());
    EXPECT_EQ(bindings.key(PlayAction::Jump), KeyCode::Space);
    EXPECT_EQ(bindings.pad(PlayAction::PickUp), PadButton::X);
}

TEST_F(Menus, the_controls_page_says_which_action_a_key_belongs_to_and_what_the_other_gets) {
    Open("MainMenu");
    Click("SettingButton");
    Click("Open");
    Click("BindKey(5)");
    EXPECT_EQ(Text("WaitForKey/Box/Text"), "Press the key for Jump.\nEscape: cancel");
    // An arrow is turned down with the reason above the prompt, and the page goes on waiting for
    // another key.
    world.System<InputBindings>().Offer(KeyCode::Up);
    Frames(1);
    EXPECT_EQ(Text("WaitForKey/Box/Text"),
              "The arrows, Enter and Tab always walk and move through menus.\n"
              "Press the key for Jump.\nEscape: cancel");
    // F is taken, so the page asks before it trades; the text spells out both halves, F to Jump
    // and Jump's Space to Pick up.
    world.System<InputBindings>().Offer(KeyCode::F);
    Frames(1);
    EXPECT_EQ(Text("AskToSwap/Box/Text"),
              "F is the key for Pick up.\nGive it to Jump? Pick up gets Space.");
    Click("KeepKeys");
    // The pause's Start stays the pause's: the hint has nothing to take for its Back.
    Click("BindPad(13)");
    world.System<InputBindings>().Offer(PadButton::Back);
    Frames(1);
    EXPECT_EQ(Text("WaitForKey/Box/Text"),
              "Hint cannot take Start.\nPress the controller button for Pause.\nStart: cancel");
    EXPECT_FALSE(Active("AskToSwap"));
    // Start is both the pause's own button and the way to cancel: the wait closes and the binding
    // stays.
    world.System<InputBindings>().Offer(PadButton::Start);
    Frames(1);
    EXPECT_FALSE(Active("WaitForKey"));
    EXPECT_EQ(world.System<InputBindings>().pad(PlayAction::Pause), PadButton::Start);
    // A binding set elsewhere (the console, another copy of the page) shows at once.
    world.prefs().SetInt("keyFire", static_cast<int>(KeyCode::MouseRight));
    // The number went into the preferences directly, not through AssignKey, so the label shows
    // that the page follows the store.
    Frames(1);
    EXPECT_EQ(ButtonOf("BindKey(8)").label, "Right mouse");
    EXPECT_EQ(ButtonOf("BindPad(0)").label, "-");
}

TEST_F(GamePlay, the_prompts_in_play_name_the_key_and_button_the_player_bound) {
    // Play closes the briefing too; until then the game holds still.
    Play(1, 1);
    auto& bindings = world.System<InputBindings>();
    bindings.AssignKey(PlayAction::PickUp, KeyCode::G);
    bindings.AssignPad(PlayAction::PickUp, PadButton::LeftShoulder);
    SceneObject& button = *world.Find("PickUpButton");
    button.SetActive(true);
    world.input().SetLastDevice(InputDevice::KeyboardMouse);
    Frames(1);
    EXPECT_EQ(button.GetComponent<Button>()->label, "G  Pick up");
    world.input().SetLastDevice(InputDevice::Controller);
    Frames(1);
    EXPECT_EQ(button.GetComponent<Button>()->label, "LB  Pick up");
    // Bound while the controller is still the last device; the new name shows once the keyboard
    // and mouse are back in use.
    bindings.AssignKey(PlayAction::PickUp, KeyCode::MouseMiddle);
    world.input().SetLastDevice(InputDevice::KeyboardMouse);
    Frames(1);
    EXPECT_EQ(button.GetComponent<Button>()->label, "Middle mouse  Pick up");
    // Touch has no key or button to name, so the bare words remain.
    world.input().SetLastDevice(InputDevice::Touch);
    Frames(1);
    EXPECT_EQ(button.GetComponent<Button>()->label, "Pick up");
}
