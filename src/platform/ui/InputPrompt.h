#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/InputBindings.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"

namespace platform {

// A touch button that, while the keyboard and mouse or a controller is in use, turns into a
// smaller prompt naming the key or controller button that does the same: "F  Pick up". The
// action and the key names are keys into the text tables, and the prompt's shape is the words
// of `controls.prompt`, which name them as {key} and {action}. A prompt for an action of play
// names the key and button the player has bound to it.
class InputPrompt : public Behaviour<InputPrompt> {
  public:
    static constexpr const char* kClassName = "InputPrompt";
    static void Describe(ClassBuilder<InputPrompt>& c) {
        c.Field("action", &InputPrompt::action);
        c.Field("keyboard", &InputPrompt::keyboard);
        c.Field("controller", &InputPrompt::controller);
    }
    std::string action;               // what the button does, its label on a touch screen
    std::string keyboard;             // the name of the key that does it
    std::string controller;           // the name of the controller button that does it
    std::optional<PlayAction> bound;  // the action whose bound key and button it names
    // Where the prompt stands instead of the touch button, in the same anchor (reference pixels).
    float promptX = 0, promptY = 0, promptWidth = 230, promptHeight = 60;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() { Refresh(); }

  private:
    void Refresh();
    float touchX_ = 0, touchY_ = 0, touchWidth_ = 0, touchHeight_ = 0;
    // What the label was made for: a new device or language makes it again.
    InputDevice shownFor_ = InputDevice::Touch;
    uint64_t generation_ = 0;
    uint64_t bindings_ = 0;
};

}  // namespace platform
