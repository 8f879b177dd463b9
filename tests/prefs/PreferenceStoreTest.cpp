#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Folder : ::testing::Test {
    fs::path dir;
    ErrorLog log;
    void SetUp() override {
        log.SetEcho(false);
        dir = fs::temp_directory_path() /
              ("prankhouse-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& content) {
        fs::create_directories(dir);
        std::ofstream(dir / "prefs", std::ios::binary) << content;
    }
    std::string Read() {
        std::ifstream in(dir / "prefs");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool AsideExists() {
        for (auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().rfind("prefs.corrupt-", 0) == 0) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(Folder, values_survive_a_restart_and_reach_disk_only_when_flushed) {
    {
        PreferenceStore s(dir, log);
        s.SetInt("level", 4);
        s.SetInt("score", -12);
        EXPECT_FALSE(fs::exists(dir / "prefs"));
        s.Flush();
    }
    PreferenceStore again(dir, log);
    EXPECT_EQ(again.GetInt("level", 1), 4);
    EXPECT_EQ(again.GetInt("score"), -12);
    EXPECT_EQ(again.GetInt("absent", 9), 9);
}

TEST_F(Folder, a_missing_folder_is_created) {
    dir /= "deeper/still";
    PreferenceStore s(dir, log);
    s.SetInt("a", 1);
    s.Flush();
    EXPECT_EQ(Read(), "a=1\n");
}

TEST_F(Folder, malformed_lines_are_skipped_one_warning_each_and_the_rest_is_kept) {
    struct Case {
        const char* line;
    } cases[] = {{"noequals"},          {"=5"},           {"key=notanumber"}, {"big=99999999999"},
                 {"small=-2147483649"}, {"spaced key=1"}, {"torn=12"}};
    std::string content = "level=3\n";
    for (auto& c : cases) content += std::string(c.line) + "\n";
    content += "levelUnlock=2\nsco";  // a torn last line
    Write(content);
    PreferenceStore s(dir, log);
    EXPECT_EQ(s.GetInt("level"), 3);
    EXPECT_EQ(s.GetInt("levelUnlock"), 2);
    EXPECT_EQ(s.GetInt("torn"), 12);
    EXPECT_FALSE(s.HasKey("big"));
    EXPECT_FALSE(s.HasKey("small"));
    EXPECT_EQ(log.Lines().size(), 7u);  // six bad lines and the torn tail
    EXPECT_NE(log.Lines()[0].find("line 2"), std::string::npos);
}

TEST_F(Folder, the_largest_and_smallest_32_bit_values_round_trip) {
    Write("max=2147483647\nmin=-2147483648\n");
    PreferenceStore s(dir, log);
    EXPECT_EQ(s.GetInt("max"), INT32_MAX);
    EXPECT_EQ(s.GetInt("min"), INT32_MIN);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Folder, a_garbage_file_is_moved_aside_and_the_game_starts_from_defaults) {
    Write(std::string("\x7f\x45\x4c\x46\x00\x01\x02 binary", 14));
    PreferenceStore s(dir, log);
    EXPECT_TRUE(s.values().empty());
    EXPECT_TRUE(AsideExists());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("starts from default values"), std::string::npos);
    s.SetInt("level", 2);
    s.Flush();
    EXPECT_EQ(Read(), "level=2\n");
}

TEST_F(Folder, an_unreadable_file_is_moved_aside) {
    fs::create_directories(dir / "prefs");  // a folder where the file should be
    PreferenceStore s(dir, log);
    EXPECT_TRUE(AsideExists());
    EXPECT_FALSE(fs::is_directory(dir / "prefs"));
}

TEST_F(Folder, a_folder_that_refuses_writes_gives_one_clear_error_and_keeps_values_in_memory) {
    // As root a read-only mode is no barrier, so the refusing folder is one of the kernel's.
    fs::path refusing = ::geteuid() == 0 ? fs::path("/proc/self") : dir;
    if (::geteuid() != 0) {
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    PreferenceStore s(refusing, log);
    s.SetInt("level", 5);
    s.Flush();
    s.SetInt("level", 6);
    s.Flush();
    EXPECT_EQ(s.GetInt("level"), 6);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot save"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find("values in memory"), std::string::npos);
}

TEST_F(Folder, keys_that_would_break_the_file_are_refused) {
    PreferenceStore s(dir, log);
    for (const char* bad : {"", "a=b", "with space", "new\nline"}) {
        EXPECT_FALSE(s.SetInt(bad, 1)) << bad;
    }
    EXPECT_TRUE(s.values().empty());
}

TEST_F(Folder, a_write_replaces_the_file_whole_and_leaves_no_temporary_behind) {
    PreferenceStore s(dir, log);
    s.SetInt("a", 1);
    s.Flush();
    s.DeleteAll();
    s.SetInt("b", 2);
    s.Flush();
    EXPECT_EQ(Read(), "b=2\n");
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}
