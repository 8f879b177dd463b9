#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/ConsoleLine.h"
#include "platform/World.h"

namespace app {

// The automation console: one command per line, driving the real game through its own inputs.
// Exit codes: 0 the script ended, 1 an expectation or a command failed, 2 a malformed line
// (a line longer than kLongestLine included, which is refused before it is read in whole).
class Console {
  public:
    Console(platform::World& world, float frameTime, std::ostream& out, std::ostream& err);

    int Run(std::istream& script, const std::string& scriptName);
    // Runs after every frame the script advances: a window draws it there.
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // One line; returns the exit code to stop with, or nullopt to go on.
    std::optional<int> Execute(const std::string& line);

    // The value of an expression as text, or nullopt with the reason in `error`.
    std::optional<std::string> Evaluate(const std::string& expr, std::string& error) const;

  private:
    struct Failure {
        int code;
        std::string message;
    };
    using Result = std::optional<Failure>;

    Result Load(const ConsoleLine& l);
    Result Frames(const ConsoleLine& l);
    Result RunFor(const ConsoleLine& l);
    Result Click(const ConsoleLine& l);
    Result Call(const ConsoleLine& l);
    Result Key(const ConsoleLine& l);
    // The keyboard's and the controller's menu keys, through the path the player's own take
    // (ConsoleKeys.cpp).
    Result Press(const ConsoleLine& l);
    Result Pad(const ConsoleLine& l);
    std::string FocusName() const;
    Result Axis(const ConsoleLine& l);
    Result Text(const ConsoleLine& l);
    Result Pref(const ConsoleLine& l);
    Result Goto(const ConsoleLine& l);
    Result Face(const ConsoleLine& l);
    Result Teleport(const ConsoleLine& l);
    Result Print(const ConsoleLine& l);
    Result Expect(const ConsoleLine& l);
    Result Until(const ConsoleLine& l);
    // Whether `expr OP value` holds now, with what it compared.
    struct Comparison {
        bool holds = false;
        std::string actual;
        std::string expected;
    };
    // The line's expression against its value in `c`, or why it cannot be compared: a line
    // that can never be read (2), or one whose object or component is not there now (1).
    Result Compare(const ConsoleLine& l, Comparison& c) const;
    Result ExpectLog(const ConsoleLine& l);

    // The value of an expression in `value`, or why there is none: malformed (2) or failed (1).
    Result EvaluateInto(const std::string& expr, std::string& value) const;
    // pos., anim., enabled. and field.: the expressions that name an object or a component.
    Result ObjectValue(const std::string& expr, std::string& value) const;
    Result FieldValue(std::string query, std::string& value) const;

    struct MotionFrame;
    // Why a motion command cannot go on after a frame, when what it works on is gone.
    std::optional<std::string> LostOnTheWay(const std::string& verb, const std::string& name,
                                            uint64_t sceneAtStart, const MotionFrame& f) const;

    void Frame();
    platform::SceneObject* Player() const;
    static Failure Malformed(const std::string& why) { return {2, why}; }
    static Failure Failed(const std::string& why) { return {1, why}; }

    platform::World& world_;
    float frameTime_;
    std::ostream& out_;
    std::ostream& err_;
    size_t logMark_ = 0;
    int lineNumber_ = 0;
    std::string line_;
    std::function<void()> afterFrame_;
};

}  // namespace app
