/*
 * Loads a whole file into memory within a byte limit, or gives the reason in words. The file is
 * opened first and examined through its descriptor, so the checks apply to the very file that is
 * read. An empty `why` is the running sign of success: a step that fails fills it, and the outcome
 * is settled from it at the end.
 */
#include "platform/GuardedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string CannotRead(int error) {
    return std::string("it cannot be read (") + std::strerror(error) + ")";
}

std::string TooLarge(size_t limit) {
    return "it is larger than " + std::to_string(limit) + " bytes, far more than it can hold";
}

// Why a file of this kind is not read, or empty when it may be.
std::string Refusal(const struct stat& st, size_t limit) {
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file (a pipe, a socket or a device)";
    if (static_cast<unsigned long long>(st.st_size) > limit) return TooLarge(limit);
    return {};
}

}  // namespace

GuardedRead ReadGuardedFile(const std::filesystem::path& file, size_t limit) {
    GuardedRead result;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT leaves the outcome at its initial Missing; a denied permission, say, is
        // Refused.
        if (errno != ENOENT) {
            result.outcome = GuardedRead::Outcome::Refused;
            result.why = CannotRead(errno);
        }
        return result;
    }
    result.outcome = GuardedRead::Outcome::Refused;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.why = CannotRead(errno);
    } else {
        result.why = Refusal(st, limit);
    }
    if (result.why.empty()) {
        result.content.reserve(static_cast<size_t>(st.st_size));
        char buf[16384];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.why = CannotRead(errno);
                break;
            }
            if (n == 0) break;
            // A file that grows while it is read is held to the same bound.
            if (result.content.size() + static_cast<size_t>(n) > limit) {
                result.why = TooLarge(limit);
                break;
            }
            result.content.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (result.why.empty()) {
        result.outcome = GuardedRead::Outcome::Read;
    } else {
        // A read that fails midway hands no partial content to the caller.
        result.content.clear();
        result.content.shrink_to_fit();
    }
    return result;
}

}  // namespace platform
