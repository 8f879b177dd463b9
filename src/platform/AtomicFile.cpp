/*
 * Replaces a file so that readers find the old contents or the new, not a mixture.
 * WriteFileAtomically fills a temporary file beside the target, syncs it and renames it over the
 * target; on failure before the rename the target stays untouched. Existing targets that are
 * neither regular files nor folders are written in place. The rename would replace a symbolic link
 * itself, so a caller who wants to keep the link resolves it with ResolveLinks first.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent, which cannot be opened as a folder.
    return folder.empty() ? fs::path(".") : folder;
}

std::string Reason() {
    return std::strerror(errno);
}

bool WriteThrough(const fs::path& target, std::string_view data, std::string& error) {
    // Without O_NONBLOCK, opening a pipe that has no reader would hang; with it the open fails at
    // once.
    int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return false;
    }
    bool ok = WriteAll(fd, data.data(), data.size());
    if (!ok) error = Reason();
    // Closing can report a late write error, but it must not replace an earlier one.
    if (::close(fd) != 0 && ok) {
        error = Reason();
        ok = false;
    }
    return ok;
}

}  // namespace

fs::path ResolveLinks(const fs::path& path) {
    fs::path at = path;
    // A loop of links is given up on after as many steps as the kernel allows.
    for (int step = 0; step < 40; ++step) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
        fs::path next = fs::read_symlink(at, ec);
        if (ec) return at;
        // A relative link counts from the folder that holds it: /a/b pointing to c/d becomes
        // /a/c/d.
        at = next.is_absolute() ? next : FolderOf(at) / next;
    }
    return at;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        // A write may take only part: if 4096 of 10000 bytes go out, the loop continues with the
        // other 5904.
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

fs::path TemporaryFileFor(const fs::path& target) {
    // The same folder means the same file system, which rename requires. Process 1234 writes
    // save.dat as save.dat.tmp-1234.
    return FolderOf(target) /
           (target.filename().string() + std::string(kTemporaryMark) + std::to_string(::getpid()));
}

bool WriteFileAtomically(const fs::path& target, std::string_view data, std::string& error) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error = "it is a folder";
            return false;
        }
        return WriteThrough(target, data, error);
    }
    fs::path tmp = TemporaryFileFor(target);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason();
        return false;
    }
    // Synced before the rename, or a power cut could leave the new name on incomplete data.
    bool ok = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    if (!ok) error = Reason();
    if (::close(fd) != 0 && ok) {
        error = Reason();
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        error = Reason();
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk only when the folder is synced.
    int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Files with this process's own id are removed too, as leftovers of an earlier process with that
// number, so this must not run during one of its own writes.
int RemoveStaleTemporaries(const fs::path& target) {
    std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        int pid = 0;
        const char* digits = name.data() + prefix.size();
        auto [ptr, err] = std::from_chars(digits, name.data() + name.size(), pid);
        // The rest of the name must be a whole positive number. Zero or a negative id would make
        // kill address a process group.
        if (err != std::errc() || ptr != name.data() + name.size() || pid <= 0) continue;
        // A writer still running (another copy of the game on the same folder) keeps its file.
        if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace platform
