/*
 * Loads integer preferences at construction, serves them from a sorted map and writes the whole
 * map back on Flush. Changes touch only memory and set dirty_; Flush clears it, then WriteFile
 * resolves links, sets a damaged original aside and passes the text to WriteFileAtomically.
 * Loading leaves two flags that steer later saves: leftAlone_ blocks them, and keepOriginal_
 * demands a copy of the old file first. Nothing here locks, so calls must not overlap between
 * threads.
 */
#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/AtomicFile.h"
#include "platform/ErrorLog.h"
#include "platform/PreferenceText.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// More skipped lines than this are counted, not quoted: a file of binary junk would else fill
// the log with thousands of lines.
constexpr size_t kQuotedSkippedLines = 20;

// Reads the whole of a regular file without ever blocking: a pipe or a device put in the
// file's place is refused before a byte is read. Returns false with the reason in `why`.
bool ReadRegularFile(const fs::path& file, std::string& content, std::string& why, bool& absent) {
    absent = false;
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before fstat could
    // tell what it is.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Told apart from other failures because a missing file is a normal first run, which may
        // be saved over later.
        absent = errno == ENOENT;
        why = std::string("it cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        why = std::string("it cannot be read (") + std::strerror(errno) + ")";
    } else if (S_ISDIR(st.st_mode)) {
        why = "it is a folder, not a file";
        ok = false;
    } else if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file (a pipe, a socket or a device)";
        ok = false;
    }
    char buf[4096];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal cut the read short before any data came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("it cannot be read (") + std::strerror(errno) + ")";
            ok = false;
        }
        if (n <= 0) break;
        content.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

bool CopyFileExclusive(const fs::path& from, const fs::path& to) {
    std::string content, why;
    bool absent = false;
    if (!ReadRegularFile(from, content, why, absent)) return false;
    // O_EXCL makes the open fail with EEXIST on a taken name, so an earlier copy is never
    // overwritten and the unlink below can only remove a file this call created.
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    // close and unlink may change errno, which KeepOriginal reads afterwards to choose between the
    // next name and giving up.
    int savedErrno = errno;
    ::close(fd);
    if (!ok) ::unlink(to.c_str());
    errno = savedErrno;
    return ok;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path folder, ErrorLog& log)
    : folder_(std::move(folder)), log_(log) {
    // file_ stays empty too, which is how Flush recognises a store without a disk file.
    if (folder_.empty()) return;
    file_ = folder_ / "prefs";
    std::error_code ec;
    fs::create_directories(folder_, ec);  // a failure here shows up, clearly, at the first save
    RemoveStaleTemporaries(file_);
    fs::path target = ResolveLinks(file_);
    // A save puts its temporary beside the file the link leads to, so leftovers may lie in that
    // folder as well.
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
    std::string content, why;
    bool absent = false;
    if (!ReadRegularFile(file_, content, why, absent)) {
        // An absent file leaves the store empty but still able to save; any other failure blocks
        // saving for the life of the store.
        if (!absent) LeaveAlone(why);
        return;
    }
    PreferenceText text = ParsePreferenceText(content);
    values_ = std::move(text.values);
    // With 25 skipped lines, 20 are quoted and one more entry reports the other 5.
    for (size_t i = 0; i < text.skipped.size() && i < kQuotedSkippedLines; ++i) {
        log_.Write(
            "preferences: " + file_.string() + " line " + std::to_string(text.skipped[i].line) +
            " is not a key=32-bit-integer line and was skipped: \"" + text.skipped[i].text + "\"");
    }
    if (text.skipped.size() > kQuotedSkippedLines) {
        log_.Write("preferences: " + file_.string() + ": " +
                   std::to_string(text.skipped.size() - kQuotedSkippedLines) +
                   " more lines were skipped");
    }
    // The next save writes only the parsed values, so the skipped lines would be lost without a
    // copy.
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
    // Cleared before the early return and before the write, so neither a memory-only store nor a
    // failing disk makes each frame try again.
    dirty_ = false;
    if (file_.empty() || leftAlone_) return;  // a store that lives in memory only
    // A failed write is reported once; the values stay in memory and the next change tries again.
    std::string error;
    bool ok = WriteFile(error);
    // Only the first of a run of failures is logged; a successful write resets this, so a later
    // failure is reported anew.
    if (!ok && !lastWriteFailed_) {
        log_.Write("preferences: cannot save to " + file_.string() + " (" + error +
                   "); the game goes on with the values in memory");
    }
    lastWriteFailed_ = !ok;
}

// The damaged file, skipped lines and all, under a name no earlier copy has: a link where the
// file system has them (instant, and the original stays in place until the rename), else a copy.
bool PreferenceStore::KeepOriginal(const fs::path& target, std::string& error) {
    std::string base =
        target.filename().string() + ".corrupt-" + std::to_string(std::time(nullptr));
    fs::path folder = target.parent_path();
    // The plain timestamped name is tried first, then the same with .1 up to .999, as several
    // copies may fall in one second.
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = folder / (n == 0 ? base : base + "." + std::to_string(n));
        // A hard link is enough because the save renames a new file over the target instead of
        // writing into it, so the old content lives on under this name.
        bool kept = ::link(target.c_str(), aside.c_str()) == 0;
        if (!kept && errno == EEXIST) continue;
        // ENOENT skips the copy, since there is no source left to read.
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
