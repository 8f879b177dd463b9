#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A key of the keyboard or a button of the mouse, as a binding names it. The numbers are kept
// in the preferences, so they never change: keys take their USB usage numbers, the mouse
// buttons numbers of their own past the keyboard's.
enum class KeyCode : int {
    None = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1 = 30,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Minus = 45,
    Equals = 46,
    LeftBracket = 47,
    RightBracket = 48,
    Backslash = 49,
    Semicolon = 51,
    Apostrophe = 52,
    Grave = 53,
    Comma = 54,
    Period = 55,
    Slash = 56,
    CapsLock = 57,
    F1 = 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Insert = 73,
    Home = 74,
    PageUp = 75,
    Delete = 76,
    End = 77,
    PageDown = 78,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadDivide = 84,
    KeypadMultiply = 85,
    KeypadMinus = 86,
    KeypadPlus = 87,
    KeypadEnter = 88,
    Keypad1 = 89,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Keypad0 = 98,
    KeypadPeriod = 99,
    LeftCtrl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    RightCtrl = 228,
    RightShift = 229,
    RightAlt = 230,
    MouseLeft = 1001,
    MouseRight = 1002,
    MouseMiddle = 1003,
};

// Every keyboard key code is below this; the mouse buttons are above it.
inline constexpr int kKeyboardCodes = 256;

// A button of a game controller, as a binding names it; the numbers are kept in the preferences.
enum class PadButton : int {
    None = 0,
    A = 1,
    B = 2,
    X = 3,
    Y = 4,
    LeftShoulder = 5,
    RightShoulder = 6,
    LeftTrigger = 7,
    RightTrigger = 8,
    Back = 9,
    Start = 10,
    LeftStick = 11,
    RightStick = 12,
    DpadUp = 13,
    DpadDown = 14,
    DpadLeft = 15,
    DpadRight = 16,
};
inline constexpr int kPadButtons = 17;  // None and the sixteen buttons

// The word that stands for a key or button: "w", "left-shift", "mouse-left", "lb"; empty for
// a number that is no key. The words a player reads are those of the text tables' `key.` and
// `pad.` keys made of them (KeyCodeTextKey: "key.left-shift"; "key.none", "pad.none" for none).
std::string_view KeyCodeSlug(KeyCode key);
std::string_view PadButtonSlug(PadButton button);
std::string KeyCodeTextKey(KeyCode key);
std::string PadButtonTextKey(PadButton button);
// The same words back, as the console and the tests write them, without regard to case,
// spaces or hyphens ("LeftShift" is "left-shift").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::optional<PadButton> PadButtonFromName(std::string_view name);
// Whether a stored number names a key or a button.
bool IsKeyCode(int value);
bool IsPadButton(int value);

}  // namespace platform
