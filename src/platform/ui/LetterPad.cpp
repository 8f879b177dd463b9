#include "platform/ui/LetterPad.h"

#include <cctype>
#include <string>

#include "platform/ui/Button.h"

namespace platform {

void LetterPad::Describe(ClassBuilder<LetterPad>& c) {
    c.Field("field", &LetterPad::field);
    c.Field("upper", &LetterPad::upper);
    c.Op("Key", &LetterPad::Key);
    c.Op("Backspace", &LetterPad::Backspace);
    c.Op("Shift", &LetterPad::Shift);
}

void LetterPad::Key(int character) {
    // The pad types what a keyboard can: one printable character per key.
    if (!field || character < 32 || character > 126) return;
    auto c = static_cast<unsigned char>(character);
    if (std::isalpha(c)) c = static_cast<unsigned char>(upper ? std::toupper(c) : std::tolower(c));
    field->Type(std::string(1, static_cast<char>(c)));
}

void LetterPad::Backspace() {
    if (field) field->Backspace();
}

void LetterPad::Shift() {
    upper = !upper;
    Relabel();
}

// A key's label is the character it types: in the label's own words where it has a key (the
// character is their one value), as it stands where it has none.
void LetterPad::Relabel() {
    for (Button* key : object().GetComponentsInChildren<Button>(true)) {
        if (key->onClick.empty()) continue;
        const ButtonBinding& b = key->onClick.front();
        auto c = static_cast<unsigned char>(b.argument);
        if (b.operation != "Key" || b.target != &object() || !std::isalpha(c)) continue;
        std::string typed(1, static_cast<char>(upper ? std::toupper(c) : std::tolower(c)));
        if (key->labelKey.empty() || key->labelArgs.size() != 1) {
            key->label = typed;
            continue;
        }
        TextArgs args = key->labelArgs;
        args.front().text = typed;
        key->Say(key->labelKey, args);
    }
}

}  // namespace platform
