/*
 * Plays a script of console commands against a newly built world and passes when the console
 * returns 0; what it writes to its error stream is handed back and printed if the test fails.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Console.h"
#include "content/Scenes.h"

using namespace platform;

namespace {

int RunScript(const std::string& script, std::string& err) {
    WorldConfig c;
    c.echoLog = false;
    World world(std::move(c));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    std::ostringstream out, errors;
    app::Console console(world, 1.0f / 60, out, errors);
    std::istringstream in(script);
    int code = console.Run(in, "room");
    err = errors.str();
    return code;
}

// Walks, looks, takes, throws and opens a drawer in the test room through the on-screen
// controls, as a person at the controls would.
TEST(TestRoom, plays_through_the_players_own_controls) {
    std::string err;
    // Frames or run time follow every click, so the world can react before an expectation looks at
    // it. T stays down for 0.6 s, and the hand is checked after that.
    int code = RunScript(R"(
load TestRoom
goto Apple 1.3
face Apple
frames 2
expect active.PickUpButton == 1
click PickUpButton
run 1.2
expect exists.Apple == 0
expect active.HandApple == 1
face WallNorth
click ThrowButton
key T down
run 0.6
key T up
expect active.HandApple == 0
expect exists.ThrownApple == 1
goto Drawl 1.5
face Drawl
frames 2
click DrawlBtnFunc
run 1
expect field.Drawl:Door.isOpen == 1
goto FireAlaram 1.3
face FireAlaram
frames 2
click PickUpButton
frames 2
expect field.FireAlaram:AudioSource.playCount == 1
)",
                         err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
