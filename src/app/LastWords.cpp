/*
 * Installs a terminate handler that prints the uncaught exception's message to stderr before it
 * aborts.
 */
#include "app/LastWords.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace app {

namespace {

[[noreturn]] void SayAndAbort() {
    // Null when terminate was called with no exception in flight: nothing is printed and only the
    // abort follows.
    if (std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fatal: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "fatal: an error of no known kind\n");
        }
    }
    std::abort();
}

}  // namespace

void SayLastWordsOnUncaughtErrors() {
    std::set_terminate(SayAndAbort);
}

}  // namespace app
