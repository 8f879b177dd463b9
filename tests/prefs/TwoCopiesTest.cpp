/*
 * Checks that a save folder has one writer at a time, first with whole game processes and then
 * with two stores inside one process. Each game takes its commands through standard input and runs
 * on until that is closed, so the test decides how long the copies overlap. What reached the disk
 * is read straight from the prefs file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"
#include "support/GameProcess.h"

using namespace platform;
namespace fs = std::filesystem;
using testsupport::GameProcess;

namespace {

struct TwoCopies : ::testing::Test {
    testsupport::GameFolders folders{
        std::string("twocopies-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::vector<std::string> Args() { return folders.Args("-"); }
    std::string Saved() {
        std::ifstream in(folders.data() / "prefs");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Looked for in a game's standard error and in the log lines of a store.
constexpr const char* kInUse = "another copy of the game is using the save in";

}  // namespace

TEST_F(TwoCopies, the_second_copy_on_a_save_says_so_plays_on_and_saves_nothing) {
    GameProcess first(Args());
    ASSERT_TRUE(first.started());
    first.Send("pref set score 3000\npref flush\nprint pref.score\n");
    // The printed value comes after the flush, so once it appears the file is written and the
    // first copy is known to be running.
    ASSERT_TRUE(first.WaitForOutput("pref.score = 3000\n")) << first.errors();

    // The second copy starts while the first still runs, reads the progress and plays on it.
    GameProcess second(Args());
    second.Send(
        "expect pref.score == 3000\npref set score 3\npref flush\nexpect pref.score == 3\n");
    // Wait closes the input, which ends the script, and then returns the exit code.
    EXPECT_EQ(second.Wait(), 0) << second.errors();
    EXPECT_NE(second.errors().find(kInUse), std::string::npos) << second.errors();
    EXPECT_NE(Saved().find("score=3000\n"), std::string::npos) << Saved();

    // No flush follows, so the level has to reach the file as the game ends.
    first.Send("pref set level 4\n");
    EXPECT_EQ(first.Wait(), 0) << first.errors();
    EXPECT_EQ(first.errors().find(kInUse), std::string::npos) << first.errors();
    EXPECT_NE(Saved().find("level=4\n"), std::string::npos) << Saved();
    EXPECT_NE(Saved().find("score=3000\n"), std::string::npos) << Saved();

    // Once the first has ended the save is free again.
    GameProcess third(Args());
    third.Send("pref set score 3001\n");
    EXPECT_EQ(third.Wait(), 0) << third.errors();
    EXPECT_EQ(third.errors().find(kInUse), std::string::npos) << third.errors();
    EXPECT_NE(Saved().find("score=3001\n"), std::string::npos) << Saved();
}

TEST_F(TwoCopies, a_store_on_a_folder_another_store_holds_reads_it_and_writes_nothing) {
    ErrorLog log;
    log.SetEcho(false);
    PreferenceStore owner(folders.data(), log);
    // Saved first, so the second store has a value to read.
    owner.SetInt("score", 3000);
    owner.Flush();
    {
        PreferenceStore second(folders.data(), log);
        EXPECT_EQ(second.GetInt("score"), 3000);
        second.SetInt("score", 3);
        second.Flush();
        EXPECT_EQ(second.GetInt("score"), 3);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(kInUse), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find("saves nothing"), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(Saved(), "score=3000\n");
    // The second store is gone by now, and its end must not have cost the owner its hold on the
    // folder.
    owner.SetInt("level", 2);
    owner.Flush();
    EXPECT_EQ(Saved(), "level=2\nscore=3000\n");
    // Still the second store's one message: the owner has logged nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}
