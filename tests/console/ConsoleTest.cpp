/*
 * Runs console scripts against a real game world and checks the exit code and the printed text,
 * then checks how command-line options are parsed. RunScript builds a new world for each script,
 * so no scene or frame count carries over from one to the next. The exit codes divide the
 * failures: 0 for a script that ended or quit the game, 1 for a well-formed line that failed in
 * play, 2 for a line that is itself wrong. The option tests call the parser directly and need no
 * world.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/Console.h"
#include "app/Options.h"
#include "content/Scenes.h"

using namespace platform;

namespace {

// What a run leaves to check: the exit code, and normal and error output kept apart so that a
// message can be looked for in the right one.
struct ScriptRun {
    int code;
    std::string out, err;
};

// Scenes are registered before the run services are created and before the console gets its first
// line. Time advances by a fixed 1/60 s per frame, which lets scripts expect exact frame numbers.
// The name "test" is what error messages put before the line number, as in "test:2: ".
ScriptRun RunScript(const std::string& script) {
    WorldConfig c;
    c.echoLog = false;
    // Fixed, so that the outcome does not depend on the connection of the machine running the
    // tests.
    c.network = NetworkMode::On;
    World world(std::move(c));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    std::ostringstream out, err;
    app::Console console(world, 1.0f / 60, out, err);
    std::istringstream in(script);
    int code = console.Run(in, "test");
    return {code, out.str(), err.str()};
}

}  // namespace

// Loading accounts for the first frame, so three more give frame 4. The comment line is skipped.
TEST(Console, a_script_that_ends_prints_script_ok) {
    ScriptRun r = RunScript(
        "# a comment\nload GamePlay\nframes 3\nexpect scene == GamePlay\nexpect frame == 4\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "script ok\n");
}

TEST(Console, malformed_lines_exit_2_and_name_the_line) {
    // Some entries sit just past a type's range: 99999999999 does not fit a 32-bit integer and
    // 1e39 exceeds the largest float, about 3.4e38. "frames 1e3" is refused although it has a
    // whole value, since a frame count must be written in plain digits.
    const char* lines[] = {
        "bogus", "frames", "frames -1", "frames x", "run", "key F sideways", "key Q tap",
        "axis Sideways 1", "axis Vertical fast", "pref set a 99999999999", "pref set a=b 1",
        "pref nothing", "expect pref.a ~ 1", "expect pref.a ==", "print nothing.here", "call NoDot",
        "load", "goto", "face",
        // numbers that are not numbers, or past anything a run can mean
        "run nan", "run inf", "run -inf", "run 1e300", "run 86401", "frames 99999999999",
        "frames 1e3", "axis Vertical nan", "axis Vertical inf", "axis Mouse X 1e39",
        "goto Spawn2 nan", "goto Spawn2 inf", "goto Spawn2 1 nan", "goto Spawn2 1 inf",
        "goto Spawn2 1 0", "goto Spawn2 -1", "goto Spawn2 1e9", "until frame", "until frame > 3 0",
        "until frame > 3 nan", "until frame ~ 3", "until frame > 3 1 2", "until nothing.here == 1"};
    for (const char* line : lines) {
        ScriptRun r = RunScript(std::string("load GamePlay\n") + line + "\n");
        EXPECT_EQ(r.code, 2) << line;
        EXPECT_NE(r.err.find("test:2: "), std::string::npos) << line << ": " << r.err;
    }
}

// A preference that was never set reads as 0, so the comparison with 3 fails and the message must
// show both values.
TEST(Console, a_failed_expectation_exits_1_with_the_actual_and_the_expected_value) {
    ScriptRun r = RunScript("load GamePlay\nexpect pref.level == 3\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("expected pref.level == 3, but pref.level is 0"), std::string::npos)
        << r.err;
}

// These lines are well formed, so they must not give code 2; they fail because the world cannot do
// what they ask.
TEST(Console, commands_that_cannot_be_carried_out_exit_1) {
    const char* lines[] = {"click Nowhere",
                           "click Canvas",
                           "click btn_resume",
                           "call Nobody.Thing",
                           "call GameManager.NoSuchOperation",
                           "load NoSuchScene",
                           "text Nowhere hello",
                           "expect-log never written",
                           "goto Nowhere",
                           "face Nowhere"};
    for (const char* line : lines) {
        ScriptRun r = RunScript(std::string("load GamePlay\n") + line + "\n");
        EXPECT_EQ(r.code, 1) << line << ": " << r.err;
    }
}

// The code depends on whether play could ever make the line work. An object or component may
// appear later, so its absence gives 1; an unknown field or a wrongly shaped expression gives 2.
TEST(Console, an_expression_whose_object_or_component_is_not_there_is_a_line_that_failed) {
    struct Case {
        const char* line;
        int code;
        const char* message;
    } cases[] = {
        {"print pos.Nowhere", 1, "failed: no object named \"Nowhere\""},
        {"expect pos.Nowhere == 1,2,3", 1, "failed: no object named \"Nowhere\""},
        {"print field.Nobody.count", 1, "failed: no component for \"Nobody.count\""},
        {"print field.Nowhere:GameManager.isOver", 1, "failed: no component for"},
        {"print enabled.Nowhere:GameManager", 1, "failed: no component for"},
        {"print enabled.GameManager:Nobody", 1, "failed: no component for"},
        {"print anim.Nowhere.Walk", 1, "failed: no animator on \"Nowhere\""},
        // what no moment of play can make true is a slip in the line itself
        {"print field.GameManager.noSuchField", 2, "has no published field"},
        {"print field.GameManager", 2, "field takes CLASS.FIELD"},
        {"print enabled.GameManager", 2, "enabled takes NAME:CLASS"},
        {"print anim.Walk", 2, "anim takes NAME.PARAM"},
    };
    for (const Case& c : cases) {
        ScriptRun r = RunScript(std::string("load GamePlay\n") + c.line + "\n");
        EXPECT_EQ(r.code, c.code) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find("test:2: "), std::string::npos) << c.line << ": " << r.err;
    }
}

// The question is answered once by a click and once from the keyboard. The closing expectation
// names a scene that is not loaded and would give code 1 if it ran, so code 0 shows that the
// script stopped at the quit.
TEST(Console, the_exit_questions_quit_ends_the_script_where_it_was_pressed) {
    for (const char* quit : {"click GameExit", "press Right\npress Return"}) {
        ScriptRun r = RunScript(std::string("load MainMenu\nclick EXITPannel\n") + quit +
                                "\nframes 10\nexpect scene == Nowhere\n");
        EXPECT_EQ(r.code, 0) << quit << ": " << r.err;
        EXPECT_NE(r.out.find("the game was quit at test:"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("the lines after it were not run"), std::string::npos) << r.out;
        // "script ok" is kept for scripts that reach their last line.
        EXPECT_EQ(r.out.find("script ok"), std::string::npos) << r.out;
    }
}

// Loading leaves frame 1, so the first condition holds at once and no frame is run. Reaching 31
// takes 30 frames. The last wait has a limit of 5 s and stops as soon as time has passed 2, at
// frame 121.
TEST(Console, until_runs_frames_only_as_long_as_the_condition_does_not_hold) {
    ScriptRun r = RunScript(
        "load GamePlay\nclick btnCloseBriefing\nuntil frame >= 1\nexpect frame == 1\nuntil frame "
        ">= "
        "31\nexpect frame == 31\nuntil time > 2 5\nexpect frame == 121\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

// The number after the condition is the limit in seconds; 0.5 s is 30 frames at 1/60 s. The
// message must repeat the limit, the condition and the last value seen.
TEST(Console, until_that_times_out_exits_1_with_the_value_it_saw_last) {
    ScriptRun r = RunScript("load GamePlay\nuntil scene == MainMenu 0.5\nexpect frame == 31\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("waited 0.5 s for scene == MainMenu, but scene is GamePlay"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("test:2: "), std::string::npos) << r.err;
}

// The preference is set before the load, and the level manager then reports level 2. Truth values
// print as 1 or 0. Asking whether a missing object is active gives 0 rather than an error, unlike
// asking for its position.
TEST(Console, expressions_read_the_game) {
    ScriptRun r = RunScript(
        "pref set level 2\nload GamePlay\nprint pref.level\nprint active.Level2\nprint "
        "exists.Spawn25\n"
        "print active.Nothing\nprint field.LevelManager.curLevel\nprint "
        "field.GameManager:GameManager.isOver\n"
        "print timescale\nprint pos.Spawn2\nprint enabled.GameManager:LevelManager\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("pref.level = 2\n"), std::string::npos);
    EXPECT_NE(r.out.find("active.Level2 = 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("exists.Spawn25 = 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("active.Nothing = 0\n"), std::string::npos);
    EXPECT_NE(r.out.find("field.LevelManager.curLevel = 2\n"), std::string::npos);
    EXPECT_NE(r.out.find("field.GameManager:GameManager.isOver = 0\n"), std::string::npos);
    EXPECT_NE(r.out.find("timescale = 0\n"), std::string::npos);  // the briefing is up
    EXPECT_NE(r.out.find("pos.Spawn2 = -0.50,0.00,11.50\n"), std::string::npos);
    EXPECT_NE(r.out.find("enabled.GameManager:LevelManager = 1\n"), std::string::npos);
}

// The right-hand side is resolved like the left: pref.b gives 5, which is compared with pref.a.
TEST(Console, a_value_may_be_another_expression) {
    ScriptRun r =
        RunScript("pref set a 5\npref set b 5\nexpect pref.a == pref.b\nexpect pref.a <= 6\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

// A carriage return left on the line would become part of the value, and a byte order mark left in
// place would become part of the first command's name.
TEST(Console, a_byte_order_mark_and_crlf_line_ends_are_read_as_the_commands_they_hold) {
    ScriptRun r = RunScript("\xEF\xBB\xBFpref set a 5\r\nexpect pref.a == 5\r\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

// The stream never delivers a line end or an end of file, so only a limit applied during reading
// can stop it.
TEST(Console, a_line_longer_than_the_bound_is_refused_before_it_is_read_whole) {
    // An endless line: reading it whole would never end, so the refusal shows it was not.
    struct Endless : std::streambuf {
        // Counts the bytes handed to the reader, so that the test can tell how far it went before
        // refusing.
        size_t handed = 0;
        // Offers the same 4096 zero bytes again at each refill. The return value is the first of
        // them, 0, which is a valid character and not the end-of-file mark.
        int_type underflow() override {
            static char zeros[4096] = {};
            handed += sizeof zeros;
            setg(zeros, zeros, zeros + sizeof zeros);
            return 0;
        }
    } endless;
    std::istream in(&endless);
    WorldConfig c;
    c.echoLog = false;
    // No scenes are registered, because no command is ever completed.
    World world(std::move(c));
    std::ostringstream out, err;
    app::Console console(world, 1.0f / 60, out, err);
    EXPECT_EQ(console.Run(in, "zeros"), 2);
    EXPECT_NE(err.str().find("longer than 4096 bytes"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("zeros:1:"), std::string::npos);
    // The stream hands out whole blocks, so the reader may receive somewhat more than the limit;
    // twice the limit leaves room for that and still rules out unbounded reading.
    EXPECT_LE(endless.handed, 2 * app::kLongestLine);
}

// A motion command runs over many frames and holds on to a target in the scene, so it has to
// notice when that scene goes away. Both kinds, turning and walking, must end with code 1.
TEST(Console, a_motion_command_whose_scene_is_replaced_under_it_fails_clearly) {
    // The replay reloads the scene after its delay, while the view is still turning.
    for (const char* motion : {"face lockDoor", "goto lockDoor 0.1 10"}) {
        ScriptRun r = RunScript(std::string("load GamePlay\nclick btnCloseBriefing\nrun 6.5\nclick "
                                            "Dialogesoff\n") +
                                "call GameManager.Replay\n" + motion + "\n");
        EXPECT_EQ(r.code, 1) << motion << ": " << r.err;
        EXPECT_NE(r.err.find("the scene was replaced on the way"), std::string::npos)
            << motion << ": " << r.err;
    }
}

// The two messages differ: a door the player can open comes with advice to open it, while a plain
// obstacle is reported with the time spent and what the walk is up against.
TEST(Console, a_walk_held_up_on_the_way_names_what_holds_it) {
    // Level 2 lets the player in at the back door; the living-room door and the front door are
    // shut. The first opens for the player's own hand, so the walk stops at it at once and says
    // so; the second only the level opens, and the walk runs out of time against it.
    const std::string inside =
        "pref set level 2\npref set levelUnlock 2\nload GamePlay\nframes 2\n"
        "click btnCloseBriefing\nrun 6.1\nclick Dialogesoff\ngoto BackDoorway 0.5\n";
    // The expected text is cut into pieces around the coordinates and distances, which are not
    // pinned down. In "goto Spawn1 0.5 3" the last number is the time limit, and it returns in the
    // message as "after 3 s".
    const struct {
        const char* walk;
        std::vector<std::string> says;
    } cases[] = {
        {"goto Level2/waterGun 1.2 30",
         {"goto Level2/waterGun: the closed door Level2/GunRoomDoorHinge/GunRoomDoor stands in "
          "the way at (",
          " m from it; open it first"}},
        {"goto Spawn1 0.5 3",
         {"goto Spawn1: stuck at (", " after 3 s, ",
          " m from it, against House/Doors/ClosedMainDoor"}},
    };
    for (const auto& c : cases) {
        ScriptRun r = RunScript(inside + c.walk + "\n");
        EXPECT_EQ(r.code, 1) << c.walk << ": " << r.err;
        for (const std::string& text : c.says)
            EXPECT_NE(r.err.find(text), std::string::npos) << c.walk << ": " << r.err;
    }
}

// A refusal returns no options and fills in the error text. Limits are tried from just outside,
// such as levels 0 and 26 for a range of 1 to 25. The valid runs at the end show which settings
// stay unset or off unless asked for.
TEST(Options, bad_flags_are_refused_with_what_was_wrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--level", "0"}, "--level takes a level number from 1 to 25"},
        {{"--level", "26"}, "--level takes a level number from 1 to 25"},
        {{"--level"}, "--level needs a value"},
        {{"--seed", "-1"}, "--seed takes a non-negative whole number"},
        {{"--frame-time", "0"}, "--frame-time takes seconds from 0.0001 to 1"},
        {{"--frame-time", "nan"}, "--frame-time takes seconds from 0.0001 to 1"},
        // a denormal is above zero, yet a run stepping by it would never end
        {{"--frame-time", "1e-45"}, "--frame-time takes seconds from 0.0001 to 1"},
        {{"--frame-time", "0.00005"}, "--frame-time takes seconds from 0.0001 to 1"},
        {{"--quit-after", "inf"}, "--quit-after takes seconds from 0 to"},
        {{"--quit-after", "nan"}, "--quit-after takes seconds from 0 to"},
        {{"--quit-after", "1e30"}, "--quit-after takes seconds from 0 to"},
        {{"--quit-after", "-1"}, "--quit-after takes seconds from 0 to"},
        {{"--network", "maybe"}, "--network takes auto, on or off"},
        {{"--wat"}, "unknown option \"--wat\""},
        {{"--script", "a", "--autoplay", "1"}, "cannot be used together"},
        {{"--window-size", "800"}, "--window-size takes WIDTHxHEIGHT"},
        {{"--window-size", "10x720"}, "--window-size takes WIDTHxHEIGHT"},
        {{"--window-size", "960x"}, "--window-size takes WIDTHxHEIGHT"},
        {{"--quality", "ultra"}, "--quality takes low, medium or high, not \"ultra\""},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseOptions(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    auto o =
        app::ParseOptions({"--headless", "--level", "7", "--seed", "3", "--network", "off"}, error);
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(o);
    EXPECT_EQ(*o->level, 7);
    EXPECT_EQ(*o->seed, 3u);
    EXPECT_EQ(o->network, NetworkMode::Off);
    EXPECT_FALSE(o->timeKeys);  // a player's run has no time-scale keys
    o = app::ParseOptions({"--time-keys", "--window-size", "960x720"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->timeKeys);
    EXPECT_EQ(o->windowSize, std::pair(960, 720));
    EXPECT_FALSE(o->quality);  // the stored preset, unless the run asks for one
    o = app::ParseOptions({"--quality", "high"}, error);
    ASSERT_TRUE(o);
    // The presets are numbered from zero in the order low, medium, high, so high is 2.
    EXPECT_EQ(o->quality, 2);
}

// The order of preference is the --cache-dir flag, then XDG_CACHE_HOME, then .cache under HOME.
// The program's own folder name is added to the last two, but a folder given by flag is used as it
// stands.
TEST(Options, the_cache_folder_follows_the_cache_home_unless_a_folder_is_given) {
    // The variables are the test's for its length; the run's own come back afterwards.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first change, because setenv and unsetenv may invalidate the pointers
    // getenv returned. The pointers are afterwards only tested for null, which tells an unset
    // variable from an empty one.
    const std::string savedCache = cacheHome ? cacheHome : "", savedHome = home ? home : "";
    std::string error;
    ::setenv("XDG_CACHE_HOME", "/x/cache", 1);
    EXPECT_EQ(app::ParseOptions({}, error)->cacheDir, "/x/cache/prankhouse");
    ::unsetenv("XDG_CACHE_HOME");
    ::setenv("HOME", "/x/home", 1);
    EXPECT_EQ(app::ParseOptions({}, error)->cacheDir, "/x/home/.cache/prankhouse");
    EXPECT_EQ(app::ParseOptions({"--cache-dir", "/tmp/c"}, error)->cacheDir, "/tmp/c");
    // An empty folder name is refused rather than treated as if the flag were absent.
    EXPECT_FALSE(app::ParseOptions({"--cache-dir", ""}, error));
    EXPECT_NE(error.find("--cache-dir needs a folder"), std::string::npos) << error;
    // The test has already unset this variable, so it needs restoring only if it had a value
    // before. HOME is still set to the test's path and has to be either restored or removed.
    if (cacheHome) ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
    if (home) {
        ::setenv("HOME", savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}
