#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FolderLock.h"

namespace platform {

class ErrorLog;

// The persistent integer store: a text file of `key=value` lines in the data folder.
// Writes land in memory at once and reach the disk at the end of the frame (or at Flush) by
// replacing the file atomically, so a crash leaves the old file or the new one, never a torn one.
// A damaged file loses only its damaged lines, and is kept beside the new one when it is first
// replaced; a file that cannot be read, or is no file at all, is left alone and the run goes on
// in memory. A symbolic link is saved through to the file it leads to. One copy of the game at
// a time owns the folder: a second one reads it and saves nothing.
class PreferenceStore {
  public:
    // An empty folder keeps everything in memory (nothing is read or written).
    PreferenceStore(std::filesystem::path folder, ErrorLog& log);

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    bool HasKey(std::string_view key) const;
    // False, with a logged reason, for a key that cannot be stored (empty, '=', not printable).
    bool SetInt(std::string_view key, int32_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes now if anything changed since the last write.
    void Flush();
    // Called by the world at the end of every frame.
    void EndOfFrame() { Flush(); }

    bool dirty() const { return dirty_; }
    // Grows with every change of a value, so a component that keeps copies can tell they are stale.
    uint64_t version() const { return version_; }
    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int32_t, std::less<>>& values() const { return values_; }

    static bool IsValidKey(std::string_view key);
    static std::optional<int32_t> ParseValue(std::string_view text);

  private:
    void Load();
    void LeaveAlone(const std::string& why);
    bool KeepOriginal(const std::filesystem::path& target, std::string& error);
    bool WriteFile(std::string& error);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    ErrorLog& log_;
    std::map<std::string, int32_t, std::less<>> values_;
    bool dirty_ = false;
    uint64_t version_ = 0;
    bool lastWriteFailed_ = false;
    bool keepOriginal_ = false;    // lines were skipped: the file is kept before it is replaced
    bool leftAlone_ = false;       // the file could not be read: nothing is ever written over it
    bool inUseElsewhere_ = false;  // another copy of the game holds the folder: nothing is written
    FolderLock lock_;
};

}  // namespace platform
