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
// smaller prompt naming the key or controller button that does the same: "F  Pick up". A prompt
// for an action of play names the key the player has bound to it.
class InputPrompt : public Behaviour<InputPrompt> {
  public:
    static constexpr const char* kClassName = "InputPrompt";
    static void Describe(ClassBuilder<InputPrompt>& c) {
        c.Field("action", &InputPrompt::action);
        c.Field("keyboard", &InputPrompt::keyboard);
        c.Field("controller", &InputPrompt::controller);
    }
    std::string action;               // what the button does, its label on a touch screen
    std::string keyboard;             // the key that does it, where no binding says
    std::string controller;           // the controller button that does it, where no binding says
    std::optional<PlayAction> bound;  // the action whose bound key and button it names
    // Where the prompt stands instead of the touch button, in the same anchor (reference pixels).
    float promptX = 0, promptY = 0, promptWidth = 230, promptHeight = 60;

    void Awake() override;
    void OnEnable() override { Refresh(true); }
    void Update() { Refresh(false); }

  private:
    void Refresh(bool always);
    std::string KeyName(InputDevice device) const;
    float touchX_ = 0, touchY_ = 0, touchWidth_ = 0, touchHeight_ = 0;
    // What the label was made from, so a frame that changes nothing builds no text.
    InputDevice shownDevice_ = InputDevice::KeyboardMouse;
    uint64_t shownBindings_ = UINT64_MAX;
};

}  // namespace platform
