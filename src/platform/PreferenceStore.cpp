#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/AtomicFile.h"
#include "platform/ErrorLog.h"
#include "platform/GuardedFile.h"
#include "platform/PreferenceText.h"
#include "platform/TextLines.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A save holds a few dozen short lines; a file far past that is not one, and is not read whole.
constexpr size_t kLargestFile = size_t(1) << 20;

// An earlier copy of `original` under `prefix` in `folder`: a link to the same file, or a file
// with the same bytes.
fs::path FindKeptCopy(const fs::path& folder, const std::string& prefix, const fs::path& original) {
    std::error_code ec;
    GuardedRead content;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code same;
        if (fs::equivalent(entry.path(), original, same)) return entry.path();
        if (content.outcome != GuardedRead::Outcome::Read) {
            content = ReadGuardedFile(original, kLargestFile);
            if (content.outcome != GuardedRead::Outcome::Read) return {};
        }
        GuardedRead copy = ReadGuardedFile(entry.path(), kLargestFile);
        if (copy.outcome == GuardedRead::Outcome::Read && copy.content == content.content) {
            return entry.path();
        }
    }
    return {};
}

bool CopyFileExclusive(const fs::path& from, const fs::path& to) {
    GuardedRead original = ReadGuardedFile(from, kLargestFile);
    if (original.outcome != GuardedRead::Outcome::Read) {
        errno = original.outcome == GuardedRead::Outcome::Missing ? ENOENT : EIO;
        return false;
    }
    const std::string& content = original.content;
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, content.data(), content.size());
    ok = ok && ::fsync(fd) == 0;
    int savedErrno = errno;
    ::close(fd);
    if (!ok) ::unlink(to.c_str());
    errno = savedErrno;
    return ok;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path folder, ErrorLog& log)
    : folder_(std::move(folder)), log_(log) {
    if (folder_.empty()) return;
    file_ = folder_ / "prefs";
    std::error_code ec;
    fs::create_directories(folder_, ec);  // a failure here shows up, clearly, at the first save
    lock_ = FolderLock(folder_);
    if (lock_.outcome() == FolderLock::Outcome::HeldByAnother) {
        // Each copy would write its whole memory over the other's progress; the first one to
        // start keeps the save, this one plays on what it read.
        inUseElsewhere_ = true;
        log_.Write("preferences: another copy of the game is using the save in " +
                   folder_.string() +
                   "; this run plays on with its values in memory and saves nothing");
        Load();
        return;
    }
    RemoveStaleTemporaries(file_);
    fs::path target = ResolveLinks(file_);
    if (target != file_) RemoveStaleTemporaries(target);
    Load();
}

bool PreferenceStore::IsValidKey(std::string_view key) {
    return IsValidPreferenceKey(key);
}

std::optional<int32_t> PreferenceStore::ParseValue(std::string_view text) {
    return ParsePreferenceValue(text);
}

void PreferenceStore::Load() {
    GuardedRead file = ReadGuardedFile(file_, kLargestFile);
    if (file.outcome == GuardedRead::Outcome::Refused) LeaveAlone(file.why);
    if (file.outcome != GuardedRead::Outcome::Read) return;
    PreferenceText text = ParsePreferenceText(file.content);
    values_ = std::move(text.values);
    for (size_t i = 0; i < text.skipped.size() && i < kQuotedBadLines; ++i) {
        log_.Write(
            "preferences: " + file_.string() + " line " + std::to_string(text.skipped[i].line) +
            " is not a key=32-bit-integer line and was skipped: \"" + text.skipped[i].text + "\"");
    }
    if (text.skipped.size() > kQuotedBadLines) {
        log_.Write("preferences: " + file_.string() + ": " +
                   std::to_string(text.skipped.size() - kQuotedBadLines) +
                   " more lines were skipped");
    }
    keepOriginal_ = !text.skipped.empty();
}

void PreferenceStore::LeaveAlone(const std::string& why) {
    leftAlone_ = true;
    log_.Write("preferences: " + file_.string() + " was not loaded because " + why +
               "; it is left as it is, and this run keeps its values in memory only");
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    // The map's transparent std::less<> lets find take the view directly, without building a
    // string.
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    if (!IsValidKey(key)) {
        log_.Write("preferences: the key \"" + std::string(key) +
                   "\" cannot be stored (keys are printable and have no '=' or spaces)");
        return false;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    dirty_ = true;
    // Grows even when the same value is stored again, so a new version does not prove a different
    // value.
    ++version_;
    return true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an unknown key changes nothing and so causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    ++version_;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
    ++version_;
}

void PreferenceStore::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    if (file_.empty() || leftAlone_ || inUseElsewhere_) return;  // a store in memory only
    // A failed write is reported once; the values stay in memory and the next change tries again.
    std::string error;
    bool ok = WriteFile(error);
    if (!ok && !lastWriteFailed_) {
        log_.Write("preferences: cannot save to " + file_.string() + " (" + error +
                   "); the game goes on with the values in memory");
    }
    lastWriteFailed_ = !ok;
}

// The damaged file, skipped lines and all, under a name no earlier copy has: a link where the
// file system has them (instant, and the original stays in place until the rename), else a copy.
bool PreferenceStore::KeepOriginal(const fs::path& target, std::string& error) {
    const std::string prefix = target.filename().string() + ".corrupt-";
    fs::path folder = target.parent_path();
    // A run whose save failed kept it already: every later run would else add one more copy.
    if (fs::path kept = FindKeptCopy(folder, prefix, target); !kept.empty()) {
        log_.Write(
            "preferences: the file as it was, with the lines that were skipped, is kept "
            "already as " +
            kept.string());
        return true;
    }
    std::string base = prefix + std::to_string(std::time(nullptr));
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = folder / (n == 0 ? base : base + "." + std::to_string(n));
        bool kept = ::link(target.c_str(), aside.c_str()) == 0;
        if (!kept && errno == EEXIST) continue;
        if (!kept && errno != ENOENT) {
            kept = CopyFileExclusive(target, aside);
            if (!kept && errno == EEXIST) continue;
        }
        if (!kept && errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
        if (!kept) {
            error = std::string("the damaged file cannot be kept: ") + std::strerror(errno);
            return false;
        }
        log_.Write(
            "preferences: the file as it was, with the lines that were skipped, is kept as " +
            aside.string());
        return true;
    }
    error = "the damaged file cannot be kept: too many earlier copies";
    return false;
}

bool PreferenceStore::WriteFile(std::string& error) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path target = ResolveLinks(file_);
    if (keepOriginal_) {
        // Giving up here leaves the damaged file untouched, and the flag stays set so the next
        // save tries to keep it again. Once it is kept, later saves make no further copies, even
        // if the write below fails.
        if (!KeepOriginal(target, error)) return false;
        keepOriginal_ = false;
    }
    std::string content;
    // Keys come out in sorted order, one per line, such as volume=7; SetInt's key check keeps '='
    // out of them, so each line splits cleanly when loaded.
    for (auto& [k, v] : values_) content += k + "=" + std::to_string(v) + "\n";
    return WriteFileAtomically(target, content, error);
}

}  // namespace platform
