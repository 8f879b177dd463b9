/*
 * Runs PreferenceStore against real files: loading, saving, damaged content, and folders or files
 * that refuse access. A test usually puts raw bytes in place, constructs a store, which loads them
 * and logs what it skips, then changes values in memory and calls Flush to bring them to disk. The
 * results are read back from the file itself, from the folder's entries and from the log's lines,
 * whose exact number matters in many tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder path and a silent log. SetUp clears the path but does not create
// it, so a test either makes the folder or leaves that to the store.
struct Folder : ::testing::Test {
    fs::path dir;
    ErrorLog log;
    void SetUp() override {
        log.SetEcho(false);
        // The process id and test name keep test processes running side by side out of each
        // other's files.
        dir = fs::temp_directory_path() /
              ("prankhouse-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // One test takes write permission off the folder, which would stop the removal below. The
        // error code overloads keep a folder that does not exist from throwing.
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& content) {
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a store opens it. Earlier content is truncated.
        std::ofstream(dir / "prefs", std::ios::binary) << content;
    }
    std::string Read() {
        std::ifstream in(dir / "prefs");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(Folder, values_survive_a_restart_and_reach_disk_only_when_flushed) {
    {
        // The inner block ends this store before the next one opens the same folder, as a restart
        // would.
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
    // Two levels are missing here, so creating just the last one would not be enough.
    dir /= "deeper/still";
    PreferenceStore s(dir, log);
    s.SetInt("a", 1);
    s.Flush();
    EXPECT_EQ(Read(), "a=1\n");
}

TEST_F(Folder, malformed_lines_are_skipped_one_warning_each_and_the_rest_is_kept) {
    // Six of these rows are bad; "torn=12" is well formed and loads as 12. The big value is above
    // the 32-bit range and the small one is a single step below its minimum, -2147483648.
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
    // A value out of range leaves its key absent; it is not clamped to the nearest limit.
    EXPECT_FALSE(s.HasKey("big"));
    EXPECT_FALSE(s.HasKey("small"));
    EXPECT_EQ(log.Lines().size(), 7u);  // six bad lines and the torn tail
    EXPECT_NE(log.Lines()[0].find("line 2"), std::string::npos);
}

TEST_F(Folder, the_largest_and_smallest_32_bit_values_round_trip) {
    // The minimum's magnitude is one more than the maximum, so reading the digits as a positive
    // 32-bit number and negating it afterwards would overflow.
    Write("max=2147483647\nmin=-2147483648\n");
    PreferenceStore s(dir, log);
    EXPECT_EQ(s.GetInt("max"), INT32_MAX);
    EXPECT_EQ(s.GetInt("min"), INT32_MIN);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Folder, a_damaged_file_loses_only_its_damaged_lines) {
    // The array keeps its length, so the string can be built with the NUL inside it; built from a
    // plain pointer it would end at "bad".
    static const char kWithNul[] = "level=7\nbad\0line=1\nlevelUnlock=9\n";
    // The junk row splits its literal after \x7f because the E that follows is a hex digit and
    // would join the escape. That row also ends without a line break, and its complete last line
    // must still count.
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"a NUL in one line", std::string(kWithNul, sizeof kWithNul - 1)},
        {"a control byte", "level=7\n\x01\x02junk\nlevelUnlock=9\n"},
        {"CR line ends", "level=7\rlevelUnlock=9\r"},
        {"CRLF line ends", "level=7\r\nlevelUnlock=9\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBFlevel=7\nlevelUnlock=9\n"},
        {"a plus sign", "level=+7\nlevelUnlock=9\n"},
        {"binary junk between",
         "level=7\n\x7f"
         "ELF\x02\x01\x01\n\xff\xfe\nlevelUnlock=9"},
    };
    for (auto& c : cases) {
        Write(c.content);
        PreferenceStore s(dir, log);
        EXPECT_EQ(s.GetInt("level"), 7) << c.what;
        EXPECT_EQ(s.GetInt("levelUnlock"), 9) << c.what;
    }
}

TEST_F(Folder, plus_plus_and_plus_minus_are_not_numbers) {
    // One leading sign is allowed, so stripping a plus and handing on the rest must not let "+-7"
    // through as -7. "7+" checks that the whole text has to be used up.
    for (const char* text : {"++7", "+-7", "+", "-", "+ 7", "7+"}) {
        EXPECT_FALSE(PreferenceStore::ParseValue(text).has_value()) << text;
    }
    EXPECT_EQ(PreferenceStore::ParseValue("+2147483647"), INT32_MAX);
}

TEST_F(Folder, a_damaged_file_is_kept_beside_the_new_one_and_no_copy_overwrites_another) {
    // Two damaged loads in the same second: each keeps its own copy.
    const std::string first = "level=3\n\x01first\n", second = "level=4\n\x02second\n";
    for (const std::string& content : {first, second}) {
        // On the second pass this replaces what the first pass saved, so the store meets new
        // damage.
        Write(content);
        PreferenceStore s(dir, log);
        EXPECT_EQ(Read(), content);  // nothing is touched before a save
        s.SetInt("score", 5);
        s.Flush();
    }
    std::vector<std::string> kept;
    for (auto& e : fs::directory_iterator(dir)) {
        // rfind with position 0 looks at the start of the name alone, which makes this a prefix
        // test.
        if (e.path().filename().string().rfind("prefs.corrupt-", 0) == 0) {
            std::ifstream in(e.path(), std::ios::binary);
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Directory order is unspecified, so the copies are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{first, second}));
    EXPECT_EQ(Read(), "level=4\nscore=5\n");
    // A clean file is replaced without a copy.
    PreferenceStore clean(dir, log);
    clean.SetInt("score", 6);
    clean.Flush();
    int copies = 0;
    for (auto& e : fs::directory_iterator(dir))
        copies += e.path().filename().string().rfind("prefs.corrupt-", 0) == 0;
    EXPECT_EQ(copies, 2);
}

TEST_F(Folder, a_damaged_file_whose_saves_keep_failing_is_kept_once_not_once_a_run) {
    const std::string damaged = "level=3\n\x01junk\n";
    Write(damaged);
    // Every save of these runs fails, as on a full disk: the temporary file cannot be made.
    for (int run = 0; run < 3; ++run) {
        PreferenceStore s(dir, log);
        // A folder standing at the temporary file's path makes creating that file fail. It is put
        // there after the store has loaded and removed before the next run, so it blocks just the
        // save.
        fs::create_directories(TemporaryFileFor(dir / "prefs"));
        s.SetInt("score", run);
        s.Flush();
        fs::remove(TemporaryFileFor(dir / "prefs"));
    }
    int copies = 0;
    for (auto& e : fs::directory_iterator(dir))
        copies += e.path().filename().string().rfind("prefs.corrupt-", 0) == 0;
    EXPECT_EQ(copies, 1);
    // A failed save must leave the original bytes in place.
    EXPECT_EQ(Read(), damaged);
    // A copy made by a copy rather than a link is known by its bytes.
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("prefs.corrupt-", 0) != 0) continue;
        fs::path kept = e.path();
        // The kept file may be a hard link to prefs, and writing into it would then write into
        // prefs too. Removing the name first makes the new file a separate one.
        fs::remove(kept);
        std::ofstream(kept, std::ios::binary) << damaged;
    }
    // Nothing blocks this save, so it succeeds, and it must recognise the existing copy instead of
    // adding a second.
    PreferenceStore last(dir, log);
    last.SetInt("score", 9);
    last.Flush();
    copies = 0;
    for (auto& e : fs::directory_iterator(dir))
        copies += e.path().filename().string().rfind("prefs.corrupt-", 0) == 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(Read(), "level=3\nscore=9\n");
}

TEST_F(Folder, a_skipped_line_is_reported_with_control_bytes_escaped_and_long_lines_cut) {
    Write("a=1\nkey=\x1b[2J\x07\n" + std::string(5000, 'x') + "\n");
    PreferenceStore s(dir, log);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("line 2"), std::string::npos);
    // The text sought holds a literal backslash and x1b, not the escape byte, which could act on a
    // terminal that prints the log.
    EXPECT_NE(log.Lines()[0].find("\"key=\\x1b[2J\\x07\""), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[1].find("line 3"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("xxx...\""), std::string::npos);
    // The line has 5000 characters, so the limit holds only if the message quotes a short part of
    // it.
    EXPECT_LT(log.Lines()[1].size(), 300u);
}

TEST_F(Folder, a_file_that_cannot_be_read_is_left_alone_and_the_run_goes_on_in_memory) {
    // Permissions are no barrier to root, so the unreadable file is a loop of links there.
    fs::create_directories(dir);
    if (::geteuid() == 0) {
        // The link names itself, so opening it fails for root as well.
        fs::create_symlink("prefs", dir / "prefs");
    } else {
        Write("level=3\n");
        fs::permissions(dir / "prefs", fs::perms::none);
    }
    PreferenceStore s(dir, log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot be read"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("left as it is"), std::string::npos);
    s.SetInt("level", 5);
    s.Flush();
    EXPECT_EQ(s.GetInt("level"), 5);
    // As root the entry must still be the link, otherwise still a plain file; a save that renamed
    // a new file over it would fail this for root.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(dir / "prefs")), ::geteuid() == 0);
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);  // nothing moved, copied or written beside it
}

TEST_F(Folder, a_pipe_a_device_or_a_folder_in_place_of_the_file_is_refused_without_blocking) {
    struct Case {
        const char* what;
        // Puts the odd entry where the store expects its file. Reading /dev/zero to its end would
        // not finish, so it has to be refused before its content is read.
        void (*make)(const fs::path& file);
    } cases[] = {
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
    };
    for (auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / "prefs");
        // A fresh log for each case lets the count of one message be checked every time.
        log = ErrorLog();
        log.SetEcho(false);
        PreferenceStore s(dir, log);  // a pipe opened for reading would block here
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_NE(log.Lines()[0].find("left as it is"), std::string::npos) << c.what;
        s.SetInt("level", 2);
        s.Flush();
        EXPECT_FALSE(fs::is_regular_file(dir / "prefs")) << c.what;
        // The flush adds no second message to the one given at load.
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
    }
}

TEST_F(Folder, a_linked_file_is_saved_through_to_its_target_and_the_link_stays) {
    fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "real") << "level=3\n";
    // A relative target is resolved from the link's own folder, so this reaches
    // dir/elsewhere/real.
    fs::create_symlink("elsewhere/real", dir / "prefs");
    PreferenceStore s(dir, log);
    EXPECT_EQ(s.GetInt("level"), 3);
    s.SetInt("level", 4);
    s.Flush();
    // symlink_status looks at the link itself. Renaming a new file over prefs would have turned it
    // into a plain file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "prefs")));
    EXPECT_EQ(Read(), "level=4\n");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(elsewhere)) ++entries;
    // Just the real file is there, so the save left no temporary beside the target.
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Folder, temporaries_left_by_a_killed_run_are_removed_at_the_next_start) {
    pid_t dead = ::fork();
    // The child ends at once without running the test program's exit handlers. Once the parent has
    // waited for it, its id belongs to a process known to have ended.
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    Write("level=3\n");
    fs::path stale = dir / ("prefs.tmp-" + std::to_string(dead));
    fs::path live = dir / "prefs.tmp-1";  // init never ends: its file may be a write under way
    std::ofstream(stale) << "level=";
    std::ofstream(live) << "level=";
    PreferenceStore s(dir, log);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_EQ(s.GetInt("level"), 3);
}

TEST_F(Folder, a_folder_that_refuses_writes_gives_one_clear_error_and_keeps_values_in_memory) {
    // As root a read-only mode is no barrier, so the refusing folder is one of the kernel's.
    fs::path refusing = ::geteuid() == 0 ? fs::path("/proc/self") : dir;
    if (::geteuid() != 0) {
        fs::create_directories(dir);
        // Read and execute let the folder be listed and entered, but no file can be created in it.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    PreferenceStore s(refusing, log);
    s.SetInt("level", 5);
    s.Flush();
    s.SetInt("level", 6);
    s.Flush();
    EXPECT_EQ(s.GetInt("level"), 6);
    // Two flushes fail, but the error is logged once.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot save"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find("values in memory"), std::string::npos);
}

TEST_F(Folder, keys_that_would_break_the_file_are_refused) {
    PreferenceStore s(dir, log);
    // Written out, "new\nline" would become the lines "new" and "line=1", and an empty key would
    // give "=1", which loading skips as malformed.
    for (const char* bad : {"", "a=b", "with space", "new\nline"}) {
        EXPECT_FALSE(s.SetInt(bad, 1)) << bad;
    }
    EXPECT_TRUE(s.values().empty());
}

TEST_F(Folder, a_write_replaces_the_file_whole_and_leaves_no_temporary_behind) {
    PreferenceStore s(dir, log);
    s.SetInt("a", 1);
    s.Flush();
    // Key a is already on disk, so the next flush has to drop it rather than merge with the old
    // file.
    s.DeleteAll();
    s.SetInt("b", 2);
    s.Flush();
    EXPECT_EQ(Read(), "b=2\n");
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}
