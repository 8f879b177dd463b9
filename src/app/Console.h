#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/World.h"

namespace app {

// The automation console: one command per line, driving the real game through its own inputs.
// Exit codes: 0 the script ended, 1 an expectation or a command failed, 2 a malformed line.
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

    Result Load(const std::vector<std::string>& args);
    Result Frames(const std::vector<std::string>& args);
    Result RunFor(const std::vector<std::string>& args);
    Result Click(const std::vector<std::string>& args);
    Result Call(const std::vector<std::string>& args);
    Result Key(const std::vector<std::string>& args);
    // The keyboard's and the controller's menu keys, through the path the player's own take
    // (ConsoleKeys.cpp).
    Result Press(const std::vector<std::string>& args);
    Result Pad(const std::vector<std::string>& args);
    std::string FocusName() const;
    Result Axis(const std::string& rest);
    Result Text(const std::string& rest);
    Result Pref(const std::vector<std::string>& args);
    Result Goto(const std::vector<std::string>& args);
    Result Face(const std::vector<std::string>& args);
    Result Teleport(const std::vector<std::string>& args);
    Result Print(const std::string& rest);
    Result Expect(const std::vector<std::string>& args);
    Result ExpectLog(const std::string& rest);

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
