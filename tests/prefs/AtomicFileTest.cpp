/*
 * Checks that WriteFileAtomically either replaces the whole target or fails with a reason, and
 * that its temporary file is gone in both cases. The failing targets are device, kernel or absent
 * paths, so they need no set-up; the succeeding write uses a scratch folder that is removed at the
 * end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path Scratch() {
    // The process id keeps two simultaneous runs apart, and the removal clears what a former
    // process with the same id left.
    fs::path dir = fs::temp_directory_path() / ("prankhouse-atomic-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(AtomicFile, a_write_that_cannot_finish_fails_with_the_reason_and_leaves_nothing_behind) {
    struct Case {
        fs::path target;
        const char* reason;
    } cases[] = {
        {"/dev/full", "No space left on device"},
        {"/nonexistent-folder/shot.png", "No such file or directory"},
        {"/proc/self/shot.png", ""},  // refuses new files, even to root
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.target, std::string(100000, 'x'), error)) << c.target;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.target << ": " << error;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(TemporaryFileFor(c.target))) << c.target;
    }
}

TEST(AtomicFile, a_write_replaces_the_old_file_whole_and_keeps_no_temporary) {
    fs::path dir = Scratch();
    // The unnamed stream is closed at the end of this statement, so the old text is in the file
    // before the replacement starts.
    std::ofstream(dir / "shot.png") << "old";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(dir / "shot.png", "new picture", error)) << error;
    EXPECT_EQ(ReadFile(dir / "shot.png"), "new picture");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
    fs::remove_all(dir);
}
