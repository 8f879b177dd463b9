#include "app/Console.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/ParseNumber.h"
#include "platform/Scene.h"

namespace app {

using namespace platform;

namespace {

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Everything after the first `words` words, as written.
std::string RestAfter(const std::string& line, int words) {
    size_t i = 0;
    for (int w = 0; w < words; ++w) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::string rest = line.substr(i);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    return rest;
}

std::string Number(double v) {
    if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

Console::Console(World& world, float frameTime, std::ostream& out, std::ostream& err)
    : world_(world), frameTime_(frameTime), out_(out), err_(err) {}

int Console::Run(std::istream& script, const std::string& scriptName) {
    logMark_ = world_.log().Lines().size();
    std::string line;
    while (std::getline(script, line)) {
        ++lineNumber_;
        line_ = line;
        if (auto code = Execute(line)) {
            err_ << scriptName << ":" << lineNumber_ << ": " << line << "\n";
            return *code;
        }
    }
    out_ << "script ok\n";
    out_.flush();
    return 0;
}

std::optional<int> Console::Execute(const std::string& raw) {
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> a = Split(line);
    if (a.empty()) return std::nullopt;
    const std::string& cmd = a[0];
    std::vector<std::string> args(a.begin() + 1, a.end());
    Result r;
    if (cmd == "load")
        r = Load(args);
    else if (cmd == "frames")
        r = Frames(args);
    else if (cmd == "run")
        r = RunFor(args);
    else if (cmd == "click")
        r = Click(args);
    else if (cmd == "call")
        r = Call(args);
    else if (cmd == "key")
        r = Key(args);
    else if (cmd == "press")
        r = Press(args);
    else if (cmd == "pad")
        r = Pad(args);
    else if (cmd == "axis")
        r = Axis(RestAfter(line, 1));
    else if (cmd == "text")
        r = Text(RestAfter(line, 1));
    else if (cmd == "pref")
        r = Pref(args);
    else if (cmd == "goto")
        r = Goto(args);
    else if (cmd == "face")
        r = Face(args);
    else if (cmd == "teleport")
        r = Teleport(args);
    else if (cmd == "print")
        r = Print(RestAfter(line, 1));
    else if (cmd == "expect")
        r = Expect(args);
    else if (cmd == "expect-log")
        r = ExpectLog(RestAfter(raw, 1));
    else
        r = Malformed("unknown command \"" + cmd + "\"");
    if (!r) return std::nullopt;
    err_ << (r->code == 2 ? "malformed line: " : "failed: ") << r->message << "\n";
    return r->code;
}

void Console::Frame() {
    world_.Step(frameTime_);
    if (afterFrame_) afterFrame_();
}

SceneObject* Console::Player() const {
    return world_.FindWithTag("Player");
}

// ---- commands --------------------------------------------------------------------------------

Console::Result Console::Load(const std::vector<std::string>& args) {
    if (args.size() != 1) return Malformed("load takes one scene name");
    if (!world_.HasScene(args[0])) return Failed("no scene named \"" + args[0] + "\"");
    world_.LoadSceneNow(args[0]);
    Frame();
    return std::nullopt;
}

Console::Result Console::Frames(const std::vector<std::string>& args) {
    long long n = 0;
    if (args.size() != 1 || !ParseWhole(args[0], n) || n < 0)
        return Malformed("frames takes a count of 0 or more");
    for (long long i = 0; i < n; ++i) Frame();
    return std::nullopt;
}

Console::Result Console::RunFor(const std::vector<std::string>& args) {
    double s = 0;
    if (args.size() != 1 || !ParseReal(args[0], s) || s < 0)
        return Malformed("run takes seconds, 0 or more");
    long frames = static_cast<long>(std::ceil(s / frameTime_ - 1e-6));
    for (long i = 0; i < frames; ++i) Frame();
    return std::nullopt;
}

Console::Result Console::Click(const std::vector<std::string>& args) {
    if (args.size() != 1) return Malformed("click takes one object name");
    SceneObject* o = world_.FindActive(args[0]);
    if (!o) return Failed("no active object named \"" + args[0] + "\" to click");
    Button* b = o->GetComponent<Button>();
    if (!b) return Failed("\"" + args[0] + "\" is not a button");
    if (!b->isActiveAndEnabled() || !b->interactable)
        return Failed("button \"" + args[0] + "\" is not interactable");
    b->Press();
    return std::nullopt;
}

Console::Result Console::Call(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2)
        return Malformed("call takes CLASS.OPERATION and an optional whole number");
    size_t dot = args[0].find('.');
    if (dot == std::string::npos) return Malformed("call takes CLASS.OPERATION");
    std::string cls = args[0].substr(0, dot), opName = args[0].substr(dot + 1);
    long long arg = 0;
    if (args.size() == 2 && (!ParseWhole(args[1], arg) || arg < INT32_MIN || arg > INT32_MAX)) {
        return Malformed("the argument of call must be a 32-bit whole number");
    }
    Component* c = world_.FindComponentByClass(cls);
    if (!c) return Failed("no live " + cls + " in the scene");
    const OperationInfo* op = c->Info().Operation(opName);
    if (!op) return Failed(cls + " has no public operation \"" + opName + "\"");
    if (op->takesInt != (args.size() == 2)) {
        return Malformed(cls + "." + opName +
                         (op->takesInt ? " takes a whole number" : " takes no argument"));
    }
    op->invoke(*c, static_cast<int>(arg));
    return std::nullopt;
}

Console::Result Console::Key(const std::vector<std::string>& args) {
    if (args.size() != 2) return Malformed("key takes KEY down|up|tap");
    auto k = KeyFromName(args[0]);
    if (!k) return Malformed("unknown key \"" + args[0] + "\"");
    if (args[1] == "down")
        world_.input().SetKey(*k, true);
    else if (args[1] == "up")
        world_.input().SetKey(*k, false);
    else if (args[1] == "tap") {
        world_.input().TapKey(*k);
        Frame();
    } else
        return Malformed("key takes down, up or tap, not \"" + args[1] + "\"");
    return std::nullopt;
}

Console::Result Console::Axis(const std::string& rest) {
    size_t space = rest.find_last_of(' ');
    if (space == std::string::npos) return Malformed("axis takes AXIS VALUE");
    std::string name = rest.substr(0, space);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    double v = 0;
    if (!ParseReal(rest.substr(space + 1), v))
        return Malformed("the value of axis must be a number");
    auto ax = AxisFromName(name);
    if (!ax) return Malformed("unknown axis \"" + name + "\"");
    world_.input().SetAxis(*ax, static_cast<float>(v));
    return std::nullopt;
}

Console::Result Console::Text(const std::string& rest) {
    size_t space = rest.find(' ');
    std::string name = rest.substr(0, space);
    if (name.empty()) return Malformed("text takes NAME TEXT");
    std::string text = space == std::string::npos ? "" : rest.substr(space + 1);
    SceneObject* o = world_.Find(name);
    TextInput* field = o ? o->GetComponent<TextInput>() : nullptr;
    if (!field) return Failed("no text-input field named \"" + name + "\"");
    field->text.clear();
    field->Type(text);
    return std::nullopt;
}

Console::Result Console::Pref(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "delete-all") {
        world_.prefs().DeleteAll();
        return std::nullopt;
    }
    if (args.size() == 1 && args[0] == "flush") {
        world_.prefs().Flush();
        return std::nullopt;
    }
    long long v = 0;
    if (args.size() == 3 && args[0] == "set") {
        if (!PreferenceStore::IsValidKey(args[1]))
            return Malformed("\"" + args[1] + "\" is not a valid key");
        if (!ParseWhole(args[2], v) || v < INT32_MIN || v > INT32_MAX) {
            return Malformed("preference values are 32-bit whole numbers, not \"" + args[2] + "\"");
        }
        world_.prefs().SetInt(args[1], static_cast<int32_t>(v));
        return std::nullopt;
    }
    return Malformed("pref takes set KEY INT, delete-all or flush");
}

Console::Result Console::Print(const std::string& rest) {
    if (rest.empty()) return Malformed("print takes an expression");
    std::string error;
    auto v = Evaluate(rest, error);
    if (!v) return Malformed(error);
    out_ << rest << " = " << *v << "\n";
    return std::nullopt;
}

Console::Result Console::Expect(const std::vector<std::string>& args) {
    if (args.size() != 3) return Malformed("expect takes EXPR OP VALUE");
    static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    const std::string& op = args[1];
    bool known = false;
    for (auto* k : kOps) known = known || op == k;
    if (!known) return Malformed("unknown comparison \"" + op + "\"");
    std::string error;
    auto actual = Evaluate(args[0], error);
    if (!actual) return Malformed(error);
    std::string expected = args[2];
    std::string ignored;
    if (auto v = Evaluate(args[2], ignored)) expected = *v;
    double x = 0, y = 0;
    bool numeric = ParseReal(*actual, x) && ParseReal(expected, y);
    int cmp = numeric ? (x < y ? -1 : x > y ? 1 : 0) : actual->compare(expected);
    bool ok = op == "=="   ? cmp == 0
              : op == "!=" ? cmp != 0
              : op == "<"  ? cmp < 0
              : op == "<=" ? cmp <= 0
              : op == ">"  ? cmp > 0
                           : cmp >= 0;
    if (ok) return std::nullopt;
    return Failed("line " + std::to_string(lineNumber_) + ": expected " + args[0] + " " + op + " " +
                  expected + ", but " + args[0] + " is " + *actual);
}

Console::Result Console::ExpectLog(const std::string& rest) {
    if (world_.log().HasLineSince(logMark_, rest)) return std::nullopt;
    return Failed("the log has had no line \"" + rest + "\" since the script began");
}

// ---- expressions -----------------------------------------------------------------------------

std::optional<std::string> Console::Evaluate(const std::string& e, std::string& error) const {
    if (e == "scene") return world_.sceneName();
    if (e == "timescale") return Number(world_.time().timeScale);
    if (e == "time") return Number(world_.time().time);
    if (e == "frame") return Number(static_cast<double>(world_.time().frameCount));
    if (e == "focus") return FocusName();
    if (StartsWith(e, "pref.")) return Number(world_.prefs().GetInt(e.substr(5), 0));
    if (StartsWith(e, "active.")) {
        SceneObject* o = world_.Find(e.substr(7));
        return std::string(o && o->activeInHierarchy() ? "1" : "0");
    }
    if (StartsWith(e, "exists.")) return std::string(world_.Find(e.substr(7)) ? "1" : "0");
    if (StartsWith(e, "pos.")) {
        SceneObject* o = world_.Find(e.substr(4));
        if (!o) {
            error = "no object named \"" + e.substr(4) + "\"";
            return std::nullopt;
        }
        Vec3 p = o->position();
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.2f,%.2f,%.2f", p.x, p.y, p.z);
        return std::string(buf);
    }
    if (StartsWith(e, "anim.")) {
        size_t dot = e.rfind('.');
        std::string name = e.substr(5, dot - 5), param = e.substr(dot + 1);
        SceneObject* o = dot > 5 ? world_.Find(name) : nullptr;
        Animator* a = o ? o->GetComponentInChildren<Animator>(true) : nullptr;
        if (!a) {
            error = "no animator on \"" + name + "\"";
            return std::nullopt;
        }
        return Number(a->ParameterValue(param));
    }
    if (StartsWith(e, "enabled.")) {
        std::string query = e.substr(8);
        size_t colon = query.find(':');
        SceneObject* o = colon == std::string::npos ? nullptr : world_.Find(query.substr(0, colon));
        Component* c = o ? o->FindComponentByClass(query.substr(colon + 1)) : nullptr;
        if (!c) {
            error = colon == std::string::npos ? "enabled takes NAME:CLASS"
                                               : "no component for \"" + query + "\"";
            return std::nullopt;
        }
        return std::string(c->enabled() ? "1" : "0");
    }
    if (StartsWith(e, "field.")) {
        std::string query = e.substr(6);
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
        if (dot == std::string::npos) {
            error = "field takes CLASS.FIELD or NAME:CLASS.FIELD";
            return std::nullopt;
        }
        if (!c) {
            error = "no component for \"" + where + "\"";
            return std::nullopt;
        }
        const FieldInfo* f = c->Info().Field(query.substr(dot + 1));
        if (!f) {
            error = c->Info().name + " has no published field \"" + query.substr(dot + 1) + "\"";
            return std::nullopt;
        }
        return FormatFieldValue(*f, f->get(*c));
    }
    error = "\"" + e + "\" is not an expression";
    return std::nullopt;
}

}  // namespace app
