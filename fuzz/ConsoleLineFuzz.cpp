// Any bytes as one console line: the parser must not fail, and a line it accepts carries only
// finite numbers within the bounds a run can mean.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzChecks.h"
#include "app/ConsoleLine.h"

namespace {

void CheckNumbers(const app::ConsoleLine& line) {
    for (double n : line.numbers) Require(std::isfinite(n));
    if (line.command == "run")
        Require(line.numbers.size() == 1 && line.numbers[0] >= 0 &&
                line.numbers[0] <= app::kMostSecondsToRun);
    if (line.command == "frames")
        Require(line.numbers.size() == 1 && line.numbers[0] >= 0 &&
                line.numbers[0] <= app::kMostFrames);
    if (line.command == "axis")
        Require(line.numbers.size() == 1 && line.args.size() == 2 &&
                std::abs(line.numbers[0]) <= app::kLargestAxisValue);
    if (line.command == "goto")
        Require(line.numbers.size() == 2 && line.numbers[1] > 0 &&
                line.numbers[0] <= app::kLargestGotoRadius);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The console hands the parser one line at a time, never longer than its bound.
    if (size > app::kLongestLine) return -1;
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.resize(end);
    app::ParsedConsoleLine parsed = app::ParseConsoleLine(text);
    if (auto* line = std::get_if<std::optional<app::ConsoleLine>>(&parsed); line && *line) {
        CheckNumbers(**line);
    }
    return 0;
}
