#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/World.h"

namespace platform {

// An operation a button calls when pressed: a published operation of a component class on an
// object, with the argument the button fixes.
struct ButtonBinding {
    ObjectRef target;
    std::string className;
    std::string operation;
    int argument = 0;
};

// A pressable user-interface button. The bound operations run in order on press.
class Button : public Behaviour<Button> {
  public:
    static constexpr const char* kClassName = "Button";
    static void Describe(ClassBuilder<Button>& c);

    bool interactable = true;  // false: drawn disabled and presses are refused
    std::string label;         // text drawn on the button
    std::string labelKey;      // when set, `label` is its words, made again with the language
    TextArgs labelArgs;        // the values those words name
    // Reference pixels at the left edge that the label keeps clear of: a picture stands there.
    float labelClearLeft = 0;
    std::vector<ButtonBinding> onClick;

    // Labels the button with the words of `key` from now on, in whatever language is chosen.
    void Say(std::string key, TextArgs values = {});
    // Makes `label` again from its key.
    void Refresh();
    void OnEnable() override { Refresh(); }
    void LateUpdate() {
        if (generation_ != world().texts().generation()) Refresh();
    }

    Button& Bind(SceneObject& target, std::string className, std::string operation,
                 int argument = 0);
    // Runs the bindings; false when the button is not interactable or not on an active object.
    // A binding whose target or operation is missing is reported in the log with the button's name.
    bool Press();

  private:
    uint64_t generation_ = 0;  // of the language `label` was made in; 0: not made yet
};

}  // namespace platform
