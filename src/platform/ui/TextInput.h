#pragma once

#include <string>

#include "platform/World.h"

namespace platform {

// A text-input field: the player types into it while it has focus.
class TextInput : public Behaviour<TextInput> {
  public:
    static constexpr const char* kClassName = "TextInput";
    static void Describe(ClassBuilder<TextInput>& c) {
        c.Field("text", &TextInput::text);
        c.Field("characterLimit", &TextInput::characterLimit);
        c.Field("focused", &TextInput::focused);
        c.Field("submit", &TextInput::submit);
        c.Field("focusWhenShown", &TextInput::focusWhenShown);
    }
    std::string text;
    int characterLimit = 16;  // characters; 0 means no limit
    bool focused = false;
    std::string placeholder;
    // The button Return presses while the field has the keyboard: typing a code and pressing
    // Return confirms it, as a click on the button does. None: Return only lets go.
    ObjectRef submit;
    // Takes the keyboard as soon as it comes into view, so the player can type at once.
    bool focusWhenShown = false;

    // Typing side: respects the limit.
    void Type(const std::string& characters) {
        for (char ch : characters) {
            if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
            text.push_back(ch);
        }
    }
    void Backspace() {
        if (!text.empty()) text.pop_back();
    }
};

}  // namespace platform
