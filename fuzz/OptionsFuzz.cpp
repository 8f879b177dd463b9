// Any bytes as a command line, one argument per line: the parser must not fail, and options it
// accepts hold only values the game can run with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        char ch = static_cast<char>(data[i]);
        if (ch == '\n' || ch == '\0') {
            args.emplace_back();
        } else {
            args.back() += ch;
        }
    }
    std::string error;
    std::optional<app::Options> o = app::ParseOptions(args, error);
    if (!o) {
        Require(!error.empty());
        return 0;
    }
    Require(std::isfinite(o->frameTime) && o->frameTime >= app::kShortestFrameTime &&
            o->frameTime <= 1);
    if (o->quitAfter) Require(std::isfinite(*o->quitAfter) && *o->quitAfter >= 0);
    if (o->level) Require(*o->level >= 1 && *o->level <= 25);
    if (o->autoplay) Require(*o->autoplay >= 1 && *o->autoplay <= 25);
    if (o->windowSize) Require(o->windowSize->first >= 64 && o->windowSize->second >= 64);
    Require(!(o->script && o->autoplay));
    return 0;
}
