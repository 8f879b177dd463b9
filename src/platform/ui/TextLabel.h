#pragma once

#include <string>

#include "platform/World.h"

namespace platform {

// A line or block of text on the user interface: the words of a key in the player's language,
// or a text shown as it is (a number, a name the player typed).
class TextLabel : public Behaviour<TextLabel> {
  public:
    static constexpr const char* kClassName = "TextLabel";
    static void Describe(ClassBuilder<TextLabel>& c) {
        c.Field("text", &TextLabel::text);
        c.Field("key", &TextLabel::key);
        c.Field("fontSize", &TextLabel::fontSize);
    }
    std::string text;     // what is shown
    std::string key;      // when set, `text` is its words, made again when the language changes
    TextArgs args;        // the values the words name
    float fontSize = 24;  // pixels at a 720-pixel-high window
    Color color{1, 1, 1, 1};
    bool followsTextSize = false;  // grows and shrinks with the player's prompt text size

    // Shows the words of `key` from now on, in whatever language is chosen.
    void Say(std::string wordsKey, TextArgs values = {});
    // Shows `shown` as it is, in every language.
    void Show(std::string shown);
    // Makes `text` again from the key.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void LateUpdate() {
        if (generation_ != world().texts().generation()) Refresh();
    }

  private:
    uint64_t generation_ = 0;  // of the language `text` was made in; 0: not made yet
};

}  // namespace platform
