#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One language's words: `key = text` lines of a UTF-8 file. Blank lines and lines that start
// with '#' are left out; in a text, "\n" breaks the line and "\\" is one backslash. A damaged
// line (a bad byte, a control character, no '=', a key of the wrong shape, a key given twice) is
// reported with its file and line and skipped, so one slip never costs the rest of the table.
struct TextTable {
    struct Problem {
        int line;  // 1-based; 0 for the file as a whole
        std::string what;
    };
    std::string source;  // the file it came from, as the reports name it
    std::map<std::string, std::string, std::less<>> entries;
    std::map<std::string, int, std::less<>> lines;  // the line each key was given on
    std::vector<Problem> problems;

    const std::string* Find(std::string_view key) const {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
};

// A table is read whole; a file past this is refused rather than read into memory.
inline constexpr size_t kTextTableSizeLimit = 1 << 20;
// One text may not run longer than this many bytes.
inline constexpr size_t kTextLimit = 4096;

TextTable ParseTextTable(std::string_view content, std::string source);

// Lower-case letters and digits in dot-separated parts that may also hold '-' and '_':
// "menu.play", "level.07.prompt.2".
bool IsValidTextKey(std::string_view key);

// The file, read the guarded way: a regular file only, never blocking, at most
// kTextTableSizeLimit bytes. A file that cannot be read is one problem of line 0.
TextTable ReadTextTable(const std::filesystem::path& file);

}  // namespace platform
