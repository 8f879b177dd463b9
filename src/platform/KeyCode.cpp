#include "platform/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

// The keys a binding may name; letters, digits and function keys are added below.
constexpr KeyName kNamedKeys[] = {
    {KeyCode::Return, "Enter"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Space, "Space"},
    {KeyCode::Minus, "-"},
    {KeyCode::Equals, "="},
    {KeyCode::LeftBracket, "["},
    {KeyCode::RightBracket, "]"},
    {KeyCode::Backslash, "\\"},
    {KeyCode::Semicolon, ";"},
    {KeyCode::Apostrophe, "'"},
    {KeyCode::Grave, "`"},
    {KeyCode::Comma, ","},
    {KeyCode::Period, "."},
    {KeyCode::Slash, "/"},
    {KeyCode::CapsLock, "Caps Lock"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::PageUp, "Page Up"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::End, "End"},
    {KeyCode::PageDown, "Page Down"},
    {KeyCode::Right, "Right"},
    {KeyCode::Left, "Left"},
    {KeyCode::Down, "Down"},
    {KeyCode::Up, "Up"},
    {KeyCode::KeypadDivide, "Keypad /"},
    {KeyCode::KeypadMultiply, "Keypad *"},
    {KeyCode::KeypadMinus, "Keypad -"},
    {KeyCode::KeypadPlus, "Keypad +"},
    {KeyCode::KeypadEnter, "Keypad Enter"},
    {KeyCode::Keypad1, "Keypad 1"},
    {KeyCode::Keypad2, "Keypad 2"},
    {KeyCode::Keypad3, "Keypad 3"},
    {KeyCode::Keypad4, "Keypad 4"},
    {KeyCode::Keypad5, "Keypad 5"},
    {KeyCode::Keypad6, "Keypad 6"},
    {KeyCode::Keypad7, "Keypad 7"},
    {KeyCode::Keypad8, "Keypad 8"},
    {KeyCode::Keypad9, "Keypad 9"},
    {KeyCode::Keypad0, "Keypad 0"},
    {KeyCode::KeypadPeriod, "Keypad ."},
    {KeyCode::LeftCtrl, "Left Ctrl"},
    {KeyCode::LeftShift, "Left Shift"},
    {KeyCode::LeftAlt, "Left Alt"},
    {KeyCode::RightCtrl, "Right Ctrl"},
    {KeyCode::RightShift, "Right Shift"},
    {KeyCode::RightAlt, "Right Alt"},
    {KeyCode::MouseLeft, "Left mouse"},
    {KeyCode::MouseRight, "Right mouse"},
    {KeyCode::MouseMiddle, "Middle mouse"},
};

constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr std::string_view kPadNames[] = {
    "",     "A",     "B",  "X",  "Y",        "LB",         "RB",         "LT",         "RT",
    "Back", "Start", "L3", "R3", "D-pad up", "D-pad down", "D-pad left", "D-pad right"};
static_assert(std::size(kPadNames) == kPadButtons);

int Code(KeyCode k) {
    return static_cast<int>(k);
}

// Names compare without case and without spaces.
std::string Folded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int c = Code(key);
    if (c >= Code(KeyCode::A) && c <= Code(KeyCode::Z)) return kLetters[c - Code(KeyCode::A)];
    if (c >= Code(KeyCode::Digit1) && c <= Code(KeyCode::Digit0))
        return kDigits[c - Code(KeyCode::Digit1)];
    if (c >= Code(KeyCode::F1) && c <= Code(KeyCode::F12))
        return kFunctionKeys[c - Code(KeyCode::F1)];
    for (const KeyName& k : kNamedKeys) {
        if (k.key == key) return k.name;
    }
    return {};
}

std::string_view PadButtonName(PadButton button) {
    int b = static_cast<int>(button);
    return b > 0 && b < kPadButtons ? kPadNames[b] : std::string_view{};
}

bool IsKeyCode(int value) {
    return value != 0 && !KeyCodeName(static_cast<KeyCode>(value)).empty();
}

bool IsPadButton(int value) {
    return value > 0 && value < kPadButtons;
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string wanted = Folded(name);
    if (wanted.empty()) return std::nullopt;
    for (int c = 1; c < Code(KeyCode::MouseMiddle) + 1; ++c) {
        std::string_view n = KeyCodeName(static_cast<KeyCode>(c));
        if (!n.empty() && Folded(n) == wanted) return static_cast<KeyCode>(c);
    }
    return std::nullopt;
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    std::string wanted = Folded(name);
    for (int b = 1; b < kPadButtons; ++b) {
        if (Folded(kPadNames[b]) == wanted) return static_cast<PadButton>(b);
    }
    return std::nullopt;
}

}  // namespace platform
