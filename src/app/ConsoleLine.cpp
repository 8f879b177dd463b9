/*
 * Turns one raw script line into a command with checked arguments, or into the reason it is
 * malformed, without looking at the world. ParseConsoleLine cuts the comment, splits the words and
 * passes the result to the check listed for its command. A check may rewrite the arguments and
 * stores parsed values in `numbers`. The console's commands index those vectors without testing
 * them again, so loosening a check here means changing the command too.
 */
#include "app/ConsoleLine.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "app/ParseNumber.h"
#include "platform/PreferenceText.h"
#include "platform/TouchInput.h"

namespace app {

namespace {

using Check = std::optional<std::string>;  // the reason a line is malformed, or nothing

// Splits on runs of white space with no quoting, so a word can never contain a space.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool IsSpace(char c) {
    // The cast is needed because isspace is undefined for negative values, which a byte of UTF-8
    // text can be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Everything after the first `words` words, as written.
std::string RestAfter(const std::string& line, int words) {
    // Skips the words by position in place of joining them again, so inner spacing survives: one
    // word after "text  Name  a  b " leaves "Name  a  b".
    size_t i = 0;
    for (int w = 0; w < words; ++w) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
    }
    while (i < line.size() && IsSpace(line[i])) ++i;
    std::string rest = line.substr(i);
    while (!rest.empty() && IsSpace(rest.back())) rest.pop_back();
    return rest;
}

// A real number that is finite and within [low, high]: NaN and the infinities never are.
bool ParseBounded(const std::string& text, double low, double high, double& out) {
    return ParseReal(text, out) && std::isfinite(out) && out >= low && out <= high;
}

Check Frames(ConsoleLine& l) {
    long long n = 0;
    // Zero is allowed and runs nothing. The upper bound keeps a slip of the keyboard from running
    // almost without end.
    if (l.args.size() != 1 || !ParseWhole(l.args[0], n) || n < 0 || n > kMostFrames)
        return "frames takes a count from 0 to " + std::to_string(kMostFrames);
    l.numbers = {static_cast<double>(n)};
    return std::nullopt;
}

Check Run(ConsoleLine& l) {
    double s = 0;
    if (l.args.size() != 1 || !ParseBounded(l.args[0], 0, kMostSecondsToRun, s))
        return "run takes seconds, from 0 to " + std::to_string(int(kMostSecondsToRun));
    l.numbers = {s};
    return std::nullopt;
}

Check Call(ConsoleLine& l) {
    if (l.args.empty() || l.args.size() > 2)
        return "call takes CLASS.OPERATION and an optional whole number";
    if (l.args[0].find('.') == std::string::npos) return "call takes CLASS.OPERATION";
    long long arg = 0;
    if (l.args.size() == 2) {
        if (!ParseWhole(l.args[1], arg) || arg < INT32_MIN || arg > INT32_MAX)
            return "the argument of call must be a 32-bit whole number";
        // Filled only when an argument was given; Console::Call tells the two forms apart by
        // whether `numbers` is empty.
        l.numbers = {static_cast<double>(arg)};
    }
    return std::nullopt;
}

Check Key(ConsoleLine& l) {
    if (l.args.size() != 2) return "key takes KEY down|up|tap";
    // Console::Key dereferences the same lookup without a test, so an unknown name has to stop
    // here.
    if (!platform::KeyFromName(l.args[0])) return "unknown key \"" + l.args[0] + "\"";
    const std::string& how = l.args[1];
    if (how != "down" && how != "up" && how != "tap")
        return "key takes down, up or tap, not \"" + how + "\"";
    return std::nullopt;
}

// An axis name may hold a space ("Mouse X"), so the value is the last word.
Check Axis(ConsoleLine& l) {
    // For "axis Mouse X 0.5" the split words would be three, so the line is cut again at its last
    // blank into "Mouse X" and "0.5". These then replace the arguments.
    size_t space = l.rest.find_last_of(" \t");
    if (space == std::string::npos) return "axis takes AXIS VALUE";
    std::string name = l.rest.substr(0, space);
    while (!name.empty() && IsSpace(name.back())) name.pop_back();
    std::string value = l.rest.substr(space + 1);
    double v = 0;
    if (!ParseBounded(value, -kLargestAxisValue, kLargestAxisValue, v)) {
        return "the value of axis must be a number from " +
               std::to_string(int(-kLargestAxisValue)) + " to " +
               std::to_string(int(kLargestAxisValue)) + ", not \"" + value + "\"";
    }
    if (!platform::AxisFromName(name)) return "unknown axis \"" + name + "\"";
    l.args = {name, value};
    l.numbers = {v};
    return std::nullopt;
}

// A name alone passes: the text may be missing, and the command then empties the field.
Check Text(ConsoleLine& l) {
    if (l.rest.empty() || l.rest[0] == ' ') return "text takes NAME TEXT";
    return std::nullopt;
}

Check Pref(ConsoleLine& l) {
    // These two forms take no value and leave `numbers` empty; the set form below fills it.
    if (l.args.size() == 1 && (l.args[0] == "delete-all" || l.args[0] == "flush"))
        return std::nullopt;
    if (l.args.size() == 3 && l.args[0] == "set") {
        if (!platform::IsValidPreferenceKey(l.args[1]))
            return "\"" + l.args[1] + "\" is not a valid key";
        long long v = 0;
        if (!ParseWhole(l.args[2], v) || v < INT32_MIN || v > INT32_MAX)
            return "preference values are 32-bit whole numbers, not \"" + l.args[2] + "\"";
        l.numbers = {static_cast<double>(v)};
        return std::nullopt;
    }
    return "pref takes set KEY INT, delete-all or flush";
}

Check Goto(ConsoleLine& l) {
    if (l.args.empty() || l.args.size() > 3) return "goto takes NAME [RADIUS] [SECONDS]";
    // Defaults for the words left out: each test below skips its parse when the word is absent, so
    // "goto Door 2" gives a radius of 2 and a limit of 30.
    double radius = 1, limit = 30;
    bool ok = (l.args.size() < 2 || ParseBounded(l.args[1], 0, kLargestGotoRadius, radius)) &&
              (l.args.size() < 3 || ParseBounded(l.args[2], 0, kMostSecondsToRun, limit));
    // ParseBounded includes both ends of its range, so a limit of 0 has to be refused separately.
    if (!ok || limit <= 0) {
        return "goto takes a radius from 0 to " + std::to_string(int(kLargestGotoRadius)) +
               " m and a time limit above 0 and at most " + std::to_string(int(kMostSecondsToRun)) +
               " s";
    }
    l.numbers = {radius, limit};
    return std::nullopt;
}

Check OneName(ConsoleLine& l) {
    // A name with a space counts as two words and is refused.
    if (l.args.size() != 1)
        return l.command + " takes one " + (l.command == "load" ? "scene" : "object") + " name";
    return std::nullopt;
}

Check Print(ConsoleLine& l) {
    if (l.rest.empty()) return "print takes an expression";
    return std::nullopt;
}

Check Expect(ConsoleLine& l) {
    // The expression and the value are one word each, so neither can contain a space.
    if (l.args.size() != 3) return "expect takes EXPR OP VALUE";
    for (const char* op : {"==", "!=", "<", "<=", ">", ">="}) {
        if (l.args[1] == op) return std::nullopt;
    }
    return "unknown comparison \"" + l.args[1] + "\"";
}

// The condition as `expect` takes it, and the most seconds of frames to wait for it.
Check Until(ConsoleLine& l) {
    if (l.args.size() != 3 && l.args.size() != 4) return "until takes EXPR OP VALUE [SECONDS]";
    // The optional fourth word is taken off first, because Expect accepts exactly three. "until
    // time > 5 10" leaves "time > 5" as the condition and 10 as the limit.
    std::vector<std::string> seconds(l.args.begin() + 3, l.args.end());
    l.args.resize(3);
    if (Check why = Expect(l)) return why;
    double limit = kUntilSeconds;
    if (!seconds.empty() && (!ParseBounded(seconds[0], 0, kMostSecondsToRun, limit) || limit <= 0))
        return "until waits above 0 and at most " + std::to_string(int(kMostSecondsToRun)) +
               " s, not \"" + seconds[0] + "\"";
    l.numbers = {limit};
    return std::nullopt;
}

// Accepts the line as it is; press and pad validate their own arguments when they run.
Check Anything(ConsoleLine&) {
    return std::nullopt;
}

struct CommandCheck {
    const char* name;
    Check (*check)(ConsoleLine&);
};

// Each name here also needs its entry in the table of Console::Execute, which silently does
// nothing for a name it lacks.
constexpr CommandCheck kCommands[] = {
    {"load", OneName},
    {"frames", Frames},
    {"run", Run},
    {"click", OneName},
    {"call", Call},
    {"key", Key},
    {"axis", Axis},
    {"text", Text},
    {"pref", Pref},
    {"goto", Goto},
    {"face", OneName},
    {"teleport", OneName},
    {"print", Print},
    {"expect", Expect},
    {"until", Until},
    {"expect-log", Anything},
    // The menu keys' names are the menu navigation's own; those commands check them.
    {"press", Anything},
    {"pad", Anything},
};

}  // namespace

ParsedConsoleLine ParseConsoleLine(const std::string& raw) {
    // A '#' starts a comment wherever it stands, even inside a word, and cannot be escaped: "text
    // Name a#b" types just "a".
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> words = Split(line);
    // An empty optional means a line with nothing to do, which is not an error.
    if (words.empty()) return std::optional<ConsoleLine>();
    ConsoleLine l;
    l.command = words[0];
    l.args.assign(words.begin() + 1, words.end());
    l.rest = RestAfter(line, 1);
    // Taken from the raw line, so '#' is kept: for "expect-log item #3" this is "item #3", while
    // `rest` is "item".
    l.restAsWritten = RestAfter(raw, 1);
    for (const CommandCheck& c : kCommands) {
        if (l.command != c.name) continue;
        // Runs after the arguments and both rests are filled in, since the checks read them and
        // may change them.
        if (Check why = c.check(l)) return ConsoleLineError{*why};
        return std::optional<ConsoleLine>(std::move(l));
    }
    return ConsoleLineError{"unknown command \"" + l.command + "\""};
}

}  // namespace app
