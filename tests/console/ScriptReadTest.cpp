/*
 * Runs the game as a process of its own and checks how it takes a console script from a path, from
 * standard input and through a pipe. A test builds the arguments from the fixture's folders,
 * starts the process, and judges it by its exit code and by what it wrote as output and errors. A
 * script that cannot be read must end in code 2 with the reason among the errors, while one that
 * runs through ends in 0 with "script ok".
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/GameProcess.h"

using testsupport::GameProcess;

namespace {

struct ScriptRead : ::testing::Test {
    // gtest builds the fixture while its test is current, so current_test_info() is not null here.
    // The test's name keeps the two tests' folders apart.
    testsupport::GameFolders folders{
        std::string("scriptread-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::vector<std::string> Args(const std::string& script) { return folders.Args(script); }
};

}  // namespace

TEST_F(ScriptRead, a_script_that_cannot_be_read_is_an_error_with_its_reason_not_an_empty_script) {
    struct Case {
        const char* what;
        std::string script;
        GameProcess::Input input;
        std::string inputFile;
        const char* reason;
    } cases[] = {
        {"a file the kernel will not give", "/proc/self/mem", GameProcess::Input::Closed, "",
         "cannot read the script /proc/self/mem after line 0: Input/output error"},
        {"standard input closed", "-", GameProcess::Input::Closed, "",
         "cannot read the script standard input: it is closed"},
        {"standard input a folder", "-", GameProcess::Input::File, "/",
         "cannot read the script standard input: it is a folder, not a file"},
        {"standard input open for writing only", "-", GameProcess::Input::WriteOnly, "/dev/null",
         "cannot read the script standard input after line 0: Bad file descriptor"},
    };
    for (const Case& c : cases) {
        GameProcess game(Args(c.script), c.input, c.inputFile);
        ASSERT_TRUE(game.started()) << c.what;
        EXPECT_EQ(game.Wait(), 2) << c.what << ": " << game.errors();
        EXPECT_NE(game.errors().find(c.reason), std::string::npos)
            << c.what << ": " << game.errors();
        // A script that could not be read, if taken for one without lines, would show up here as a
        // success.
        EXPECT_EQ(game.output().find("script ok"), std::string::npos) << c.what;
    }
}

TEST_F(ScriptRead, a_script_through_a_pipe_runs_as_its_lines_arrive) {
    GameProcess game(Args("-"));
    ASSERT_TRUE(game.started());
    game.Send("pref set coins 7\nprint pref.coins\n");
    // The answer comes before the script ends: a program on the other end can wait for it.
    EXPECT_TRUE(game.WaitForOutput("pref.coins = 7\n")) << game.errors();
    game.Send("expect pref.coins == 7\n");
    EXPECT_EQ(game.Wait(), 0) << game.errors();
    EXPECT_NE(game.output().find("script ok"), std::string::npos);
}
