#include "app/ScriptSource.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

}  // namespace

std::unique_ptr<ScriptSource> ScriptSource::Open(const std::filesystem::path& script,
                                                 std::string& error) {
    const bool standardInput = script == "-";
    // A pipe or a terminal is a fine script, so the open may wait for its writer: running what
    // comes through it is the job.
    int fd = standardInput ? STDIN_FILENO : ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = Reason(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = "it is a folder, not a file";
    }
    if (!error.empty()) {
        if (!standardInput) ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<ScriptSource>(new ScriptSource(fd, !standardInput));
}

ScriptSource::~ScriptSource() {
    if (owned_) ::close(fd_);
}

ScriptSource::int_type ScriptSource::underflow() {
    ssize_t n = 0;
    for (;;) {
        n = ::read(fd_, buffer_, sizeof buffer_);
        if (n >= 0 || errno == EINTR) {
            if (n >= 0) break;
            continue;
        }
        // Standard input may have been left non-blocking by whoever started the game.
        pollfd wait{fd_, POLLIN, 0};
        if (errno != EAGAIN || ::poll(&wait, 1, -1) < 0) break;
    }
    if (n < 0) throw std::system_error(errno, std::generic_category());
    if (n == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(buffer_[0]);
}

}  // namespace app
