#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// A file the game reads at start (the preferences, the advertising settings, a stored
// navigation mesh): its whole content, or why it was not read.
struct GuardedRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string content;  // when read
    std::string why;      // when refused: "it is a folder, not a file", ...
};

// Reads a whole file without ever blocking and never past `limit` bytes: a pipe, a socket, a
// device or a folder put in the file's place is refused before a byte is read, and so is a file
// longer than `limit`, so no file can hold up the start or fill the memory.
GuardedRead ReadGuardedFile(const std::filesystem::path& file, size_t limit);

}  // namespace platform
