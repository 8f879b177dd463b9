#include <signal.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

using testsupport::GameFolders;
using testsupport::GameProcess;

namespace {

// A script played in a window ends when the system asks the game to stop, as play does: the
// request arrives while the script waits for its next line, and the long run that follows ends
// at its first frame instead of playing on for ten minutes.
TEST(GameWindowScript, a_script_in_a_window_ends_where_it_is_when_the_game_is_told_to_stop) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    GameFolders folders("script-told-to-stop");
    std::vector<std::string> args = folders.Args("-");
    args.erase(args.begin());  // not headless: in a window
    args.insert(args.end(), {"--window-size", "320x240"});
    GameProcess game(args);
    ASSERT_TRUE(game.started());
    game.Send("pref set coins 7\nprint pref.coins\n");
    ASSERT_TRUE(game.WaitForOutput("pref.coins = 7\n")) << game.errors();
    game.Signal(SIGTERM);
    game.Send("run 600\nprint pref.coins\n");
    EXPECT_EQ(game.Wait(), 0) << game.errors();
    EXPECT_NE(game.output().find("the game was quit at standard input:3"), std::string::npos)
        << game.output();
}

}  // namespace
