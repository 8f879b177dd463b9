/*
 * Translates SDL's keys, mouse buttons and game controller into the platform's own input types.
 * KeyOf turns runs of consecutive keys into codes by their offset and looks the rest up in a
 * table; keys and buttons without a counterpart come back as nullopt, so callers must check.
 * ReadPadState takes a snapshot of the controller as SDL last updated it, so events have to be
 * pumped, or the controllers updated, before it shows anything new.
 */
#include "platform/window/SdlInput.h"

namespace platform::window {

namespace {

// SDL reports an axis as a signed 16-bit number: 32767 becomes 1 and 16384 about 0.5. Triggers
// rest at 0 and don't go negative. No dead zone is applied here.
float StickValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
}

KeyCode Code(int value) {
    return static_cast<KeyCode>(value);
}

struct SdlKey {
    SDL_Keycode sdl;
    KeyCode code;
};

// Keys that KeyOf's runs leave out. The two zeros are here because those runs start at 1, and SDL
// places keypad 0 after keypad 9. The table is searched from the top, so of two rows with the same
// SDL key the first would win.
constexpr SdlKey kKeys[] = {
    {SDLK_0, KeyCode::Digit0},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_BACKSLASH, KeyCode::Backslash},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_QUOTE, KeyCode::Apostrophe},
    {SDLK_BACKQUOTE, KeyCode::Grave},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_UP, KeyCode::Up},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_LCTRL, KeyCode::LeftCtrl},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RCTRL, KeyCode::RightCtrl},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_RALT, KeyCode::RightAlt},
};

}  // namespace

// The key as its cap is labelled in the player's layout: a binding to "Z" is the key marked Z.
std::optional<KeyCode> KeyOf(SDL_Keycode k) {
    // The offset carries over to the platform's code: SDLK_c is 2 past SDLK_a, so it gives the
    // code 2 past KeyCode::A. This holds only while KeyCode keeps its letters consecutive and in
    // order; the digit, function key and keypad runs below rely on the same.
    if (k >= SDLK_a && k <= SDLK_z) return Code(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_1 && k <= SDLK_9) return Code(static_cast<int>(KeyCode::Digit1) + (k - SDLK_1));
    if (k >= SDLK_F1 && k <= SDLK_F12) return Code(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return Code(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    for (const SdlKey& key : kKeys) {
        if (key.sdl == k) return key.code;
    }
    return std::nullopt;
}

std::optional<KeyCode> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT:
            return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::MouseMiddle;
        default:
            return std::nullopt;
    }
}

// With a null pad nothing is read, and the state goes back just as PadState constructs it.
PadState ReadPadState(SDL_GameController* pad) {
    PadState s;
    if (pad) {
        s.connected = true;
        // SDL's vertical axis grows downwards, and the sign is kept: a stick pushed up gives a
        // negative y.
        s.leftStick = Vec2(StickValue(pad, SDL_CONTROLLER_AXIS_LEFTX),
                           StickValue(pad, SDL_CONTROLLER_AXIS_LEFTY));
        s.rightStick = Vec2(StickValue(pad, SDL_CONTROLLER_AXIS_RIGHTX),
                            StickValue(pad, SDL_CONTROLLER_AXIS_RIGHTY));
        s.leftTrigger = StickValue(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        s.rightTrigger = StickValue(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        auto button = [&](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(pad, b) != 0;
        };
        s.a = button(SDL_CONTROLLER_BUTTON_A);
        s.b = button(SDL_CONTROLLER_BUTTON_B);
        s.x = button(SDL_CONTROLLER_BUTTON_X);
        s.y = button(SDL_CONTROLLER_BUTTON_Y);
        s.leftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        s.rightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        s.start = button(SDL_CONTROLLER_BUTTON_START);
        s.back = button(SDL_CONTROLLER_BUTTON_BACK);
        s.leftStickClick = button(SDL_CONTROLLER_BUTTON_LEFTSTICK);
        s.rightStickClick = button(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
        s.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    return s;
}

}  // namespace platform::window
