#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"

namespace fs = std::filesystem;
using testsupport::GameProcess;

namespace {

// A data and cache folder of the test's own, with the advertisements off.
struct ScriptRead : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("prankhouse-scriptread-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "ads") << "enabled=0\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> Args(const std::string& script) {
        return {"--headless",
                "--seed",
                "1",
                "--data-dir",
                (dir / "data").string(),
                "--cache-dir",
                (dir / "cache").string(),
                "--script",
                script};
    }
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
