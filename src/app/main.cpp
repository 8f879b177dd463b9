#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/LastWords.h"
#include "app/Options.h"

namespace {

// A standard stream that was closed would be taken by the next file the game opens: the
// script read from it, or the output written into a save. Each closed one is held by
// /dev/null instead; whether the input was closed is remembered, since a script cannot be read
// from it.
bool HoldClosedStandardStreams() {
    bool inputClosed = false;
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDIN_FILENO) inputClosed = true;
        int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
    return inputClosed;
}

}  // namespace

int main(int argc, char** argv) {
    const bool inputClosed = HoldClosedStandardStreams();
    app::SayLastWordsOnUncaughtErrors();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "prankhouse: " << error << "\n" << app::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "prankhouse " << PRANKHOUSE_VERSION << "\n";
        return 0;
    }
    options->standardInputClosed = inputClosed;
    return app::RunGame(*options, std::cout, std::cerr);
}
