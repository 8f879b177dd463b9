#pragma once

#include <string>

#include "platform/World.h"

namespace platform {

// A line or block of text on the user interface.
class TextLabel : public Behaviour<TextLabel> {
  public:
    static constexpr const char* kClassName = "TextLabel";
    static void Describe(ClassBuilder<TextLabel>& c) {
        c.Field("text", &TextLabel::text);
        c.Field("fontSize", &TextLabel::fontSize);
    }
    std::string text;
    float fontSize = 24;  // pixels at a 720-pixel-high window
    Color color{1, 1, 1, 1};
    bool followsTextSize = false;  // grows and shrinks with the player's prompt text size
};

}  // namespace platform
