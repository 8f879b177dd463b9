/*
 * Plays a script of commands against a live world and turns the outcome into an exit code. Run
 * reads one bounded line at a time, Execute has it parsed and hands it to a command method, and a
 * returned Failure becomes an error line with its code. The commands here rely on the parser
 * having checked their arguments, so they index args and numbers directly. Frame steps the world
 * and then calls the after-frame hook. Print, expect and until share EvaluateInto, which reads the
 * world as text. Run marks the log at its start, and expect-log searches from that mark.
 */
#include "app/Console.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/ParseNumber.h"
#include "platform/PrintableExcerpt.h"
#include "platform/Scene.h"

namespace app {

using namespace platform;

namespace {

// Whole values print without a decimal point, so 3.0 gives "3"; the 1e15 bound also keeps the cast
// within long long. Other values keep four significant digits: 1234.56 gives "1235", and that
// rounded text is what expect and until compare.
std::string Number(double v) {
    if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

Console::Console(World& world, float frameTime, std::ostream& out, std::ostream& err)
    : world_(world), frameTime_(frameTime), out_(out), err_(err) {}

namespace {

enum class LineRead { Line, End, TooLong, Failed };

// One line, its end (LF, CRLF or CR) removed, and never more than kLongestLine bytes of it in
// memory: a script with no line ends (a device, a binary file) is refused, not swallowed.
LineRead ReadBoundedLine(std::istream& in, std::string& line) {
    // Bytes come straight from the stream buffer, so an exception it raises reaches ReadLine with
    // its text; the stream's own read functions would normally swallow it and just set badbit.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int ch = buf->sbumpc();
        if (ch == std::char_traits<char>::eof()) {
            // Reading through the buffer leaves the stream's state alone, so the end is recorded
            // by hand. A last line with no line end is still returned as a line, and the next
            // ReadLine then stops at its sentry.
            in.setstate(std::ios::eofbit);
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (ch == '\n') return LineRead::Line;
        if (ch == '\r') {
            // Taking the LF of a CRLF here keeps it from being read as an extra empty line, which
            // would put the line numbers out.
            if (buf->sgetc() == '\n') buf->sbumpc();
            return LineRead::Line;
        }
        // Tested before the append, so a line of exactly kLongestLine bytes passes and one more
        // byte refuses it. The kept part stays in `line` for the error message.
        if (line.size() >= kLongestLine) return LineRead::TooLong;
        line += static_cast<char>(ch);
    }
}

// The same, with a read that fails (the stream buffer raises it) as an outcome of its own and
// its reason in `why`: a script cut off by an error must not pass for one that ended.
LineRead ReadLine(std::istream& in, std::string& line, std::string& why) {
    line.clear();
    // The true argument keeps leading white space, and with it the blank lines that the line count
    // needs. The sentry fails once the stream is at its end.
    std::istream::sentry ok(in, true);
    if (!ok) return LineRead::End;
    try {
        return ReadBoundedLine(in, line);
    } catch (const std::exception& e) {
        in.setstate(std::ios::badbit);
        why = e.what();
        return LineRead::Failed;
    }
}

}  // namespace

int Console::Run(std::istream& script, const std::string& scriptName) {
    // Lines logged before this point, such as those from start-up, do not satisfy expect-log.
    logMark_ = world_.log().written();
    std::string line, why;
    for (;;) {
        LineRead read = ReadLine(script, line, why);
        if (read == LineRead::End) break;
        if (read == LineRead::Failed) {
            // The failed line has not been counted yet, so lineNumber_ is still that of the last
            // line read in whole.
            err_ << "cannot read the script " << scriptName << " after line " << lineNumber_ << ": "
                 << why << "\n";
            return 2;
        }
        // Counted before the length check, so that the refusal of a long line names that line and
        // not the one before it.
        ++lineNumber_;
        // A byte-order mark (some editors write one) is no part of the first command.
        if (lineNumber_ == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (read == LineRead::TooLong) {
            err_ << "malformed line: longer than " << kLongestLine << " bytes\n";
            err_ << scriptName << ":" << lineNumber_ << ": " << PrintableExcerpt(line) << "\n";
            return 2;
        }
        line_ = line;
        // Execute has already written the reason; this adds where it happened. It comes before the
        // quit check, so a command that fails and also quits the game ends the run with its
        // failure code.
        if (auto code = Execute(line)) {
            err_ << scriptName << ":" << lineNumber_ << ": " << line << "\n";
            return *code;
        }
        // The exit question's "Quit" (or anything else that quits) ends the run here, as it ends
        // play; the lines after it are not run, and the script says so.
        if (world_.device().quitRequested()) {
            out_ << "the game was quit at " << scriptName << ":" << lineNumber_
                 << "; the lines after it were not run\n";
            out_.flush();
            return 0;
        }
    }
    out_ << "script ok\n";
    out_.flush();
    return 0;
}

// Returns nullopt for a blank or comment-only line as well as for a command that succeeded. Code 2
// can come from the parser or from a command that finds the fault itself, such as a run with too
// many frames.
std::optional<int> Console::Execute(const std::string& raw) {
    ParsedConsoleLine parsed = ParseConsoleLine(raw);
    if (auto* error = std::get_if<ConsoleLineError>(&parsed)) {
        err_ << "malformed line: " << error->message << "\n";
        return 2;
    }
    const std::optional<ConsoleLine>& line = std::get<std::optional<ConsoleLine>>(parsed);
    if (!line) return std::nullopt;
    using Command = Result (Console::*)(const ConsoleLine&);
    // The names must match the table in ConsoleLine.cpp. A command the parser accepts but this
    // table lacks would leave the result empty and pass as a success without doing anything.
    static const std::pair<const char*, Command> kCommands[] = {
        {"load", &Console::Load},   {"frames", &Console::Frames},
        {"run", &Console::RunFor},  {"click", &Console::Click},
        {"call", &Console::Call},   {"key", &Console::Key},
        {"press", &Console::Press}, {"pad", &Console::Pad},
        {"axis", &Console::Axis},   {"text", &Console::Text},
        {"pref", &Console::Pref},   {"goto", &Console::Goto},
        {"face", &Console::Face},   {"teleport", &Console::Teleport},
        {"print", &Console::Print}, {"expect", &Console::Expect},
        {"until", &Console::Until}, {"expect-log", &Console::ExpectLog},
    };
    Result r;
    for (auto& [name, command] : kCommands) {
        if (line->command == name) r = (this->*command)(*line);
    }
    if (!r) return std::nullopt;
    err_ << (r->code == 2 ? "malformed line: " : "failed: ") << r->message << "\n";
    return r->code;
}

// The hook runs after the step, so a window that draws there shows the state the step has just
// produced.
void Console::Frame() {
    // Play runs no frame after the game was quit, and neither does a script.
    if (world_.device().quitRequested()) return;
    world_.Step(frameTime_);
    if (afterFrame_) afterFrame_();
}

SceneObject* Console::Player() const {
    return world_.FindWithTag("Player");
}

// ---- commands --------------------------------------------------------------------------------

Console::Result Console::Load(const ConsoleLine& l) {
    const std::string& name = l.args[0];
    if (!world_.HasScene(name)) return Failed("no scene named \"" + name + "\"");
    world_.LoadSceneNow(name);
    // One frame runs in the new scene before the next script line sees it.
    Frame();
    return std::nullopt;
}

Console::Result Console::Frames(const ConsoleLine& l) {
    auto n = static_cast<long long>(l.numbers[0]);
    // The loop tests for a quit itself; otherwise it would go on counting up to n while Frame does
    // nothing.
    for (long long i = 0; i < n && !world_.device().quitRequested(); ++i) Frame();
    return std::nullopt;
}

Console::Result Console::RunFor(const ConsoleLine& l) {
    // Rounds up to whole frames, with a small tolerance for float error. With a frame time of
    // 0.02f, which is slightly below 0.02, 0.1 s divides to about 5.0000001; the tolerance makes
    // that 5 frames where a plain ceil would give 6. Zero seconds gives no frames.
    double frames = std::ceil(l.numbers[0] / frameTime_ - 1e-6);
    // The seconds are bounded, but a tiny frame time could still make them a lifetime of frames.
    if (frames > static_cast<double>(kMostFrames)) {
        return Malformed("run " + l.args[0] + " would be more than " + std::to_string(kMostFrames) +
                         " frames at this frame time");
    }
    for (long i = 0; i < static_cast<long>(frames) && !world_.device().quitRequested(); ++i) {
        Frame();
    }
    return std::nullopt;
}

// Presses the button without running a frame, so anything the press leaves for the next update
// waits until the script advances time. The checks go from the object to its button to the
// button's state, so the message names the first thing that is missing.
Console::Result Console::Click(const ConsoleLine& l) {
    const std::string& name = l.args[0];
    SceneObject* o = world_.FindActive(name);
    if (!o) return Failed("no active object named \"" + name + "\" to click");
    Button* b = o->GetComponent<Button>();
    if (!b) return Failed("\"" + name + "\" is not a button");
    if (!b->isActiveAndEnabled() || !b->interactable)
        return Failed("button \"" + name + "\" is not interactable");
    if (!b->Press()) return Failed("button \"" + name + "\" is covered by an advertisement");
    return std::nullopt;
}

Console::Result Console::Call(const ConsoleLine& l) {
    // Splits at the first dot, which the parser has guaranteed. An empty `numbers` means the line
    // gave no argument, which is different from an argument of 0.
    size_t dot = l.args[0].find('.');
    std::string cls = l.args[0].substr(0, dot), opName = l.args[0].substr(dot + 1);
    bool hasArg = !l.numbers.empty();
    Component* c = world_.FindComponentByClass(cls);
    if (!c) return Failed("no live " + cls + " in the scene");
    const OperationInfo* op = c->Info().Operation(opName);
    if (!op) return Failed(cls + " has no public operation \"" + opName + "\"");
    // A wrong argument count is a slip in the line, so it gives code 2, while a component or
    // operation that is not found gives code 1.
    if (op->takesInt != hasArg) {
        return Malformed(cls + "." + opName +
                         (op->takesInt ? " takes a whole number" : " takes no argument"));
    }
    // Play stops at a reference that finds nothing; a script that calls an operation the scene
    // cannot serve has only failed its command, and says what was missing.
    try {
        // The parser kept the number within 32 bits, which a double holds exactly, so the cast
        // loses nothing.
        op->invoke(*c, hasArg ? static_cast<int>(l.numbers[0]) : 0);
    } catch (const MissingReferenceError& missing) {
        return Failed(cls + "." + opName + ": " + missing.what());
    }
    return std::nullopt;
}

Console::Result Console::Key(const ConsoleLine& l) {
    // The dereference relies on the parser, which refuses a key name that KeyFromName does not
    // know. Down and up set the key's state and leave the frames to later lines, whereas tap runs
    // one frame itself.
    platform::Key k = *KeyFromName(l.args[0]);
    if (l.args[1] == "down") {
        world_.input().SetKey(k, true);
    } else if (l.args[1] == "up") {
        world_.input().SetKey(k, false);
    } else {
        world_.input().TapKey(k);
        Frame();
    }
    return std::nullopt;
}

Console::Result Console::Axis(const ConsoleLine& l) {
    // The parser has joined an axis name of several words into args[0]. No frame runs here, so the
    // value is there for the frames that later lines run.
    world_.input().SetAxis(*AxisFromName(l.args[0]), static_cast<float>(l.numbers[0]));
    return std::nullopt;
}

Console::Result Console::Text(const ConsoleLine& l) {
    // The name ends at the first space and the rest is typed with its inner spaces: "text
    // NameField Ann Lee" types "Ann Lee" into NameField. With a name alone the text is empty and
    // the field is just cleared.
    size_t space = l.rest.find(' ');
    std::string name = l.rest.substr(0, space);
    std::string text = space == std::string::npos ? "" : l.rest.substr(space + 1);
    SceneObject* o = world_.Find(name);
    TextInput* field = o ? o->GetComponent<TextInput>() : nullptr;
    if (!field) return Failed("no text-input field named \"" + name + "\"");
    field->text.clear();
    field->Type(text);
    return std::nullopt;
}

Console::Result Console::Pref(const ConsoleLine& l) {
    if (l.args[0] == "delete-all") {
        world_.prefs().DeleteAll();
    } else if (l.args[0] == "flush") {
        world_.prefs().Flush();
    } else {
        // The parser lets through just three forms, so this branch is "set", with the key in
        // args[1] and its value already within 32 bits.
        world_.prefs().SetInt(l.args[1], static_cast<int32_t>(l.numbers[0]));
    }
    return std::nullopt;
}

Console::Result Console::Print(const ConsoleLine& l) {
    std::string value;
    // Takes the whole rest of the line, so an object name may hold spaces here; the expression of
    // expect and until is a single word.
    if (Result r = EvaluateInto(l.rest, value)) return r;
    // At once: a program driving the console through a pipe waits for the answer.
    out_ << l.rest << " = " << value << "\n" << std::flush;
    return std::nullopt;
}

Console::Result Console::Compare(const ConsoleLine& l, Comparison& c) const {
    const std::string& op = l.args[1];
    std::string actual;
    if (Result r = EvaluateInto(l.args[0], actual)) return r;
    std::string expected = l.args[2];
    std::string ignored;
    // The right side is tried as an expression first, so two live values can be compared, as in
    // "expect time > pref.best". If it has no value as one it stays literal text, and the reason
    // is dropped on purpose.
    if (auto v = Evaluate(l.args[2], ignored)) expected = *v;
    double x = 0, y = 0;
    bool numeric = ParseReal(actual, x) && ParseReal(expected, y);
    // Numbers are compared as numbers only if both sides parse; otherwise the order is that of
    // text. So 10 is greater than 9, but as plain text "10" would sort before "9".
    int cmp = numeric ? (x < y ? -1 : x > y ? 1 : 0) : actual.compare(expected);
    // The final branch stands for ">=", since the parser admits no other operator than the six.
    bool holds = op == "=="   ? cmp == 0
                 : op == "!=" ? cmp != 0
                 : op == "<"  ? cmp < 0
                 : op == "<=" ? cmp <= 0
                 : op == ">"  ? cmp > 0
                              : cmp >= 0;
    c = Comparison{holds, actual, expected};
    return std::nullopt;
}

Console::Result Console::Expect(const ConsoleLine& l) {
    Comparison c;
    if (Result r = Compare(l, c)) return r;
    if (c.holds) return std::nullopt;
    // Shows the right side as evaluated, so a comparison of two expressions reports both values.
    return Failed("line " + std::to_string(lineNumber_) + ": expected " + l.args[0] + " " +
                  l.args[1] + " " + c.expected + ", but " + l.args[0] + " is " + c.actual);
}

// Frames until the condition holds, none when it already does: a script waits for what it
// needs instead of counting out the seconds something takes.
Console::Result Console::Until(const ConsoleLine& l) {
    const double limit = l.numbers[0];
    // The same rounding as in RunFor, so a wait and a run of equal seconds allow the same number
    // of frames.
    const double frames = std::ceil(limit / frameTime_ - 1e-6);
    if (frames > static_cast<double>(kMostFrames)) {
        return Malformed("until " + Number(limit) + " s would be more than " +
                         std::to_string(kMostFrames) + " frames at this frame time");
    }
    // The condition is tested before the first frame and again after the last: a limit of 3 frames
    // gives up to 4 tests.
    for (long i = 0;; ++i) {
        Comparison c;
        // An expression that cannot be evaluated ends the wait at once instead of being retried.
        // To wait for an object to appear, a script can use exists. or active., which read as 0
        // while it is missing.
        if (Result r = Compare(l, c)) return r;
        // A quit ends the wait without a failure, and Run then reports it and stops.
        if (c.holds || world_.device().quitRequested()) return std::nullopt;
        if (i >= static_cast<long>(frames)) {
            return Failed("line " + std::to_string(lineNumber_) + ": waited " + Number(limit) +
                          " s for " + l.args[0] + " " + l.args[1] + " " + c.expected + ", but " +
                          l.args[0] + " is " + c.actual);
        }
        Frame();
    }
}

Console::Result Console::ExpectLog(const ConsoleLine& l) {
    // Uses the text as written because a log line may contain '#', which elsewhere starts a
    // comment.
    if (world_.log().HasLineSince(logMark_, l.restAsWritten)) return std::nullopt;
    return Failed("the log has had no line \"" + l.restAsWritten + "\" since the script began");
}

// ---- expressions -----------------------------------------------------------------------------

std::optional<std::string> Console::Evaluate(const std::string& e, std::string& error) const {
    // Keeps the message but drops the code, so a caller that must tell malformed from failed uses
    // EvaluateInto.
    std::string value;
    if (Result r = EvaluateInto(e, value)) {
        error = r->message;
        return std::nullopt;
    }
    return value;
}

// A line that can never be read as an expression is malformed; one whose object or component is
// not there now is a well-formed line that failed, since another moment of play may have it.
Console::Result Console::EvaluateInto(const std::string& e, std::string& value) const {
    if (e == "scene") {
        value = world_.sceneName();
    } else if (e == "timescale") {
        value = Number(world_.time().timeScale);
    } else if (e == "time") {
        value = Number(world_.time().time);
    } else if (e == "frame") {
        value = Number(static_cast<double>(world_.time().frameCount));
    } else if (e == "focus") {
        value = FocusName();
    } else if (StartsWith(e, "pref.")) {
        // A preference that is not set reads as 0, the default passed here.
        value = Number(world_.prefs().GetInt(e.substr(5), 0));
    } else if (StartsWith(e, "active.")) {
        SceneObject* o = world_.Find(e.substr(7));
        // A missing object gives "0" and not a failure, so its absence can be expected or waited
        // on.
        value = o && o->activeInHierarchy() ? "1" : "0";
    } else if (StartsWith(e, "exists.")) {
        value = world_.Find(e.substr(7)) ? "1" : "0";
    } else {
        return ObjectValue(e, value);
    }
    return std::nullopt;
}

Console::Result Console::ObjectValue(const std::string& e, std::string& value) const {
    if (StartsWith(e, "pos.")) {
        SceneObject* o = world_.Find(e.substr(4));
        if (!o) return Failed("no object named \"" + e.substr(4) + "\"");
        Vec3 p = o->position();
        char buf[96];
        // Rounded to two decimals and written without spaces, so that expect can take a position
        // as one word, such as 1.00,0.00,2.50.
        std::snprintf(buf, sizeof buf, "%.2f,%.2f,%.2f", p.x, p.y, p.z);
        value = buf;
        return std::nullopt;
    }
    if (StartsWith(e, "anim.")) {
        // Splits at the last dot, so the object's name may hold dots: "anim.Door.v2.open" is
        // parameter open on Door.v2. The prefix's own dot is at index 4, so an index of 5 or less
        // means that the parameter or the name is missing.
        size_t dot = e.rfind('.');
        if (dot <= 5) return Malformed("anim takes NAME.PARAM");
        std::string name = e.substr(5, dot - 5), param = e.substr(dot + 1);
        SceneObject* o = world_.Find(name);
        Animator* a = o ? o->GetComponentInChildren<Animator>(true) : nullptr;
        if (!a) return Failed("no animator on \"" + name + "\"");
        value = Number(a->ParameterValue(param));
        return std::nullopt;
    }
    if (StartsWith(e, "enabled.")) {
        std::string query = e.substr(8);
        size_t colon = query.find(':');
        if (colon == std::string::npos) return Malformed("enabled takes NAME:CLASS");
        SceneObject* o = world_.Find(query.substr(0, colon));
        Component* c = o ? o->FindComponentByClass(query.substr(colon + 1)) : nullptr;
        if (!c) return Failed("no component for \"" + query + "\"");
        value = c->enabled() ? "1" : "0";
        return std::nullopt;
    }
    if (StartsWith(e, "field.")) return FieldValue(e.substr(6), value);
    return Malformed("\"" + e + "\" is not an expression");
}

// With a colon the component is looked up on the named object, as in "Door:Lock.open"; without
// one, "Lock.open" asks the world for a component of that class. `query` is cut down to
// CLASS.FIELD on the way, while `where` keeps the full text for the error.
Console::Result Console::FieldValue(std::string query, std::string& value) const {
    Component* c = nullptr;
    size_t colon = query.find(':');
    std::string where = query;
    if (colon != std::string::npos) {
        SceneObject* o = world_.Find(query.substr(0, colon));
        query = query.substr(colon + 1);
        size_t dot = query.find('.');
        if (o && dot != std::string::npos) c = o->FindComponentByClass(query.substr(0, dot));
    } else {
        size_t dot = query.find('.');
        if (dot != std::string::npos) c = world_.FindComponentByClass(query.substr(0, dot));
    }
    size_t dot = query.find('.');
    // Checked before the null component, because a missing dot also leaves `c` null and would
    // otherwise be reported as a failure in play instead of a malformed line.
    if (dot == std::string::npos) return Malformed("field takes CLASS.FIELD or NAME:CLASS.FIELD");
    if (!c) return Failed("no component for \"" + where + "\"");
    // A class never has a field it does not publish: that is a slip in the line, not in play.
    const FieldInfo* f = c->Info().Field(query.substr(dot + 1));
    if (!f) {
        return Malformed(c->Info().name + " has no published field \"" + query.substr(dot + 1) +
                         "\"");
    }
    value = FormatFieldValue(*f, f->get(*c));
    return std::nullopt;
}

}  // namespace app
