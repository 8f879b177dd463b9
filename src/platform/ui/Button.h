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
    std::vector<ButtonBinding> onClick;

    Button& Bind(SceneObject& target, std::string className, std::string operation,
                 int argument = 0);
    // Runs the bindings; false when the button is not interactable or not on an active object.
    // A binding whose target or operation is missing is reported in the log with the button's name.
    bool Press();
};

}  // namespace platform
