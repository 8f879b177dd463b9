/*
 * Translates between the stored numbers of keys and pad buttons and the lower-case words for them.
 * The number-to-word functions are the base: the text keys and the name lookups are built on them
 * or their tables, and the lookups try one number after another until the words agree. There is
 * thus no reverse table to keep in step. The tables are constant and nothing else is shared, so
 * calls may come in any order.
 */
#include "platform/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

struct KeySlug {
    KeyCode key;
    // Points at a string literal, so the view KeyCodeSlug returns stays valid for the whole run.
    std::string_view slug;
};

// The keys a binding may name by the word that stands for each in the text tables ("key." and
// it); letters, digits and function keys are added below.
constexpr KeySlug kNamedKeys[] = {
    {KeyCode::Return, "enter"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Space, "space"},
    {KeyCode::Minus, "minus"},
    {KeyCode::Equals, "equals"},
    {KeyCode::LeftBracket, "left-bracket"},
    {KeyCode::RightBracket, "right-bracket"},
    {KeyCode::Backslash, "backslash"},
    {KeyCode::Semicolon, "semicolon"},
    {KeyCode::Apostrophe, "apostrophe"},
    {KeyCode::Grave, "grave"},
    {KeyCode::Comma, "comma"},
    {KeyCode::Period, "period"},
    {KeyCode::Slash, "slash"},
    {KeyCode::CapsLock, "caps-lock"},
    {KeyCode::Insert, "insert"},
    {KeyCode::Home, "home"},
    {KeyCode::PageUp, "page-up"},
    {KeyCode::Delete, "delete"},
    {KeyCode::End, "end"},
    {KeyCode::PageDown, "page-down"},
    {KeyCode::Right, "right"},
    {KeyCode::Left, "left"},
    {KeyCode::Down, "down"},
    {KeyCode::Up, "up"},
    {KeyCode::KeypadDivide, "keypad-divide"},
    {KeyCode::KeypadMultiply, "keypad-multiply"},
    {KeyCode::KeypadMinus, "keypad-minus"},
    {KeyCode::KeypadPlus, "keypad-plus"},
    {KeyCode::KeypadEnter, "keypad-enter"},
    {KeyCode::Keypad1, "keypad-1"},
    {KeyCode::Keypad2, "keypad-2"},
    {KeyCode::Keypad3, "keypad-3"},
    {KeyCode::Keypad4, "keypad-4"},
    {KeyCode::Keypad5, "keypad-5"},
    {KeyCode::Keypad6, "keypad-6"},
    {KeyCode::Keypad7, "keypad-7"},
    {KeyCode::Keypad8, "keypad-8"},
    {KeyCode::Keypad9, "keypad-9"},
    {KeyCode::Keypad0, "keypad-0"},
    {KeyCode::KeypadPeriod, "keypad-period"},
    {KeyCode::LeftCtrl, "left-ctrl"},
    {KeyCode::LeftShift, "left-shift"},
    {KeyCode::LeftAlt, "left-alt"},
    {KeyCode::RightCtrl, "right-ctrl"},
    {KeyCode::RightShift, "right-shift"},
    {KeyCode::RightAlt, "right-alt"},
    {KeyCode::MouseLeft, "mouse-left"},
    {KeyCode::MouseRight, "mouse-right"},
    {KeyCode::MouseMiddle, "mouse-middle"},
};

// Indexed by distance from KeyCode::A, so the order must follow the enum: C is 6, and 6 - 4 = 2
// gives "c".
constexpr std::string_view kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                         "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                         "s", "t", "u", "v", "w", "x", "y", "z"};
// Zero comes last because Digit0 follows Digit9 in the enum: 39 - 30 = 9.
constexpr std::string_view kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr std::string_view kFunctionKeys[] = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                              "f7", "f8", "f9", "f10", "f11", "f12"};

// Indexed by the button's number itself, with None in slot 0 as the empty word; LeftShoulder is 5
// and gives "lb".
constexpr std::string_view kPadSlugs[] = {
    "",     "a",     "b",  "x",  "y",       "lb",        "rb",        "lt",        "rt",
    "back", "start", "l3", "r3", "dpad-up", "dpad-down", "dpad-left", "dpad-right"};
// Catches a button added without its word, but not two words in the wrong order.
static_assert(std::size(kPadSlugs) == kPadButtons);

int Code(KeyCode k) {
    return static_cast<int>(k);
}

// Names compare without case, spaces or hyphens: "LeftShift" is "left-shift".
std::string Folded(std::string_view name) {
    std::string out;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold for bytes past ASCII.
    for (char c : name) {
        if (c != ' ' && c != '-')
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

// The three runs of consecutive codes are answered by subtraction, all others by a search of the
// named keys. None and gaps such as 50 match nothing and give an empty view.
std::string_view KeyCodeSlug(KeyCode key) {
    int c = Code(key);
    if (c >= Code(KeyCode::A) && c <= Code(KeyCode::Z)) return kLetters[c - Code(KeyCode::A)];
    if (c >= Code(KeyCode::Digit1) && c <= Code(KeyCode::Digit0))
        return kDigits[c - Code(KeyCode::Digit1)];
    if (c >= Code(KeyCode::F1) && c <= Code(KeyCode::F12))
        return kFunctionKeys[c - Code(KeyCode::F1)];
    for (const KeySlug& k : kNamedKeys) {
        if (k.key == key) return k.slug;
    }
    return {};
}

std::string_view PadButtonSlug(PadButton button) {
    int b = static_cast<int>(button);
    // The range is tested before indexing, since a stored number cast to PadButton can be
    // anything.
    return b > 0 && b < kPadButtons ? kPadSlugs[b] : std::string_view{};
}

std::string KeyCodeTextKey(KeyCode key) {
    std::string_view slug = KeyCodeSlug(key);
    return slug.empty() ? "key.none" : "key." + std::string(slug);
}

std::string PadButtonTextKey(PadButton button) {
    std::string_view slug = PadButtonSlug(button);
    return slug.empty() ? "pad.none" : "pad." + std::string(slug);
}

bool IsKeyCode(int value) {
    // Any int may be cast here because the enum's underlying type is fixed as int; 50 has no word
    // and is refused, 1002 is accepted.
    return value != 0 && !KeyCodeSlug(static_cast<KeyCode>(value)).empty();
}

bool IsPadButton(int value) {
    return value > 0 && value < kPadButtons;
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string wanted = Folded(name);
    // Without this, "" or "-" would match code 1, whose missing word also folds to nothing.
    if (wanted.empty()) return std::nullopt;
    auto matches = [&](int c) { return Folded(KeyCodeSlug(static_cast<KeyCode>(c))) == wanted; };
    for (int c = 1; c < kKeyboardCodes; ++c) {
        if (matches(c)) return static_cast<KeyCode>(c);
    }
    // Mouse codes start at 1001, beyond the loop above, so a new mouse button must be added to
    // this list as well as to the table.
    for (KeyCode mouse : {KeyCode::MouseLeft, KeyCode::MouseRight, KeyCode::MouseMiddle}) {
        if (matches(Code(mouse))) return mouse;
    }
    return std::nullopt;
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    std::string wanted = Folded(name);
    // Starting at 1 passes over None's empty word, so an empty name finds no button; "Dpad Up"
    // folds to "dpadup" and gives 13.
    for (int b = 1; b < kPadButtons; ++b) {
        if (Folded(kPadSlugs[b]) == wanted) return static_cast<PadButton>(b);
    }
    return std::nullopt;
}

}  // namespace platform
