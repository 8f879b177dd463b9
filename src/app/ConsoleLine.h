#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The bounds of what a console line may ask for. A script asks for moments of play, not for
// years of it: values past these are typing slips (or hostile input) and would only hang the run.
inline constexpr double kMostSecondsToRun = 24 * 60 * 60;
inline constexpr long long kMostFrames = 10'000'000;
inline constexpr double kLargestAxisValue = 100;
inline constexpr double kLargestGotoRadius = 1000;  // metres
inline constexpr size_t kLongestLine = 4096;        // bytes, not counting the line end
inline constexpr double kUntilSeconds = 30;         // how long `until` waits when not told

// One console line, split and checked before anything of the game is touched: the command is
// known, the arguments are as many as it takes, and the numbers in them are finite and in range.
struct ConsoleLine {
    std::string command;
    std::vector<std::string> args;  // the words after the command, comment removed
    std::string rest;               // everything after the command, comment removed, trimmed
    std::string restAsWritten;      // the same with any '#' kept: a log line may hold one
    std::vector<double> numbers;    // the numeric arguments, in order, checked
};

// Why a line is malformed, as the console reports it.
struct ConsoleLineError {
    std::string message;
};

// A blank or comment-only line gives nullopt inside the variant's first alternative.
using ParsedConsoleLine = std::variant<std::optional<ConsoleLine>, ConsoleLineError>;

ParsedConsoleLine ParseConsoleLine(const std::string& raw);

}  // namespace app
