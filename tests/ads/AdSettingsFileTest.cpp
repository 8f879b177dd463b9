/*
 * Checks how advertising settings are read from disk and from text, and that bad input costs no
 * more than a warning. The file tests put something at one path in a temporary folder, load it,
 * then compare the settings and the warning list. The last test passes text straight to the
 * parser, so it needs no file. Warnings are appended to a list the caller owns, so each load
 * starts with an empty one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ads/AdSettings.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The process id and the test's name make the folder unique, so tests running at the same time do
// not share a path.
struct AdsFile : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("prankhouse-adsfile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path File() const { return dir / "ads"; }
};

}  // namespace

// Each case must leave the defaults in force with exactly one warning that gives the reason. The
// large file holds 2 << 20 = 2,097,152 bytes.
TEST_F(AdsFile, something_other_than_a_small_file_in_its_place_is_refused_without_blocking) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* why;
    } cases[] = {
        // A pipe opened for reading would wait for a writer for ever; the device never ends.
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to an endless device",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "is a folder"},
        {"a file far too large",
         [](const fs::path& f) { std::ofstream(f) << std::string(2 << 20, '#'); }, "larger than"},
    };
    for (const Case& c : cases) {
        // The previous case left its own kind of entry at this path. Removing a symbolic link
        // removes the link, not the device it points to.
        fs::remove_all(File());
        c.make(File());
        std::vector<std::string> warnings;
        AdSettings s = LoadAdSettings(File(), warnings);
        EXPECT_TRUE(s.enabled) << c.what;
        EXPECT_FLOAT_EQ(s.closeDelay, AdSettings().closeDelay) << c.what;
        // An assertion rather than an expectation, because the lines below index the first
        // warning.
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(c.why), std::string::npos) << c.what << ": " << warnings[0];
        EXPECT_NE(warnings[0].find("the advertising defaults stand"), std::string::npos)
            << warnings[0];
    }
    std::vector<std::string> warnings;
    fs::remove_all(File());
    LoadAdSettings(File(), warnings);
    EXPECT_TRUE(warnings.empty()) << "a missing file is no error";
}

TEST_F(AdsFile, a_byte_order_mark_and_crlf_or_cr_line_ends_are_read) {
    // The byte order mark is a literal of its own because the 'e' of "enabled" is a hex digit and
    // would be read into the last escape. The temporary stream closes at the end of the statement,
    // so the file is complete before it is loaded.
    std::ofstream(File(), std::ios::binary)
        << "\xEF\xBB\xBF"
           "enabled=0\r\nclose_delay=5\rvideo_length=7\r\nskip_delay=1";
    std::vector<std::string> warnings;
    AdSettings s = LoadAdSettings(File(), warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_FALSE(s.enabled);
    EXPECT_FLOAT_EQ(s.closeDelay, 5);
    EXPECT_FLOAT_EQ(s.videoLength, 7);
    EXPECT_FLOAT_EQ(s.skipDelay, 1);
}

// There are 3 + 50,000 = 50,003 bad lines. The first 20 get a warning each and the rest share a
// closing one, which makes 21 warnings and a count of 50,003 - 20 = 49,983.
TEST_F(AdsFile, bad_lines_are_quoted_escaped_and_cut_and_past_a_few_only_counted) {
    std::string text = "close_delay=\x1b[2J\x07\n" + std::string(100000, 'k') + "=1\n" +
                       "enabled=" + std::string(100000, '9') + "\n";
    for (int i = 0; i < 50000; ++i) text += "junk\n";
    std::vector<std::string> warnings;
    AdSettings s;
    ParseAdSettings(text, "ads", s, warnings);
    ASSERT_EQ(warnings.size(), 21u);
    EXPECT_EQ(warnings[0], "ads:1: bad value \"\\x1b[2J\\x07\" for close_delay");
    EXPECT_NE(warnings[1].find("ads:2: unknown key \"kkk"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("ads:3: bad value \"999"), std::string::npos) << warnings[2];
    // The 100,000-character key and value must be cut for their warnings to fit this bound.
    for (const std::string& w : warnings) EXPECT_LT(w.size(), 200u) << w;
    EXPECT_EQ(warnings[20], "ads: 49983 more bad lines were skipped");
}
