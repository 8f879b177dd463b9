/*
 * Say renders a key's words at once, and Show clears the key so that a later Refresh leaves the
 * literal text as it is.
 */
#include "platform/ui/TextLabel.h"

namespace platform {

void TextLabel::Say(std::string wordsKey, TextArgs values) {
    key = std::move(wordsKey);
    args = std::move(values);
    Refresh();
}

void TextLabel::Show(std::string shown) {
    key.clear();
    args.clear();
    text = std::move(shown);
}

void TextLabel::Refresh() {
    const Texts& texts = world().texts();
    generation_ = texts.generation();
    if (!key.empty()) text = texts.Say(key, args);
}

}  // namespace platform
