/*
 * Translates SDL's key codes and polled controller state into ControlKey and PadState, so that
 * code using those types needs no SDL constants. Keys are mapped one code at a time, while the
 * controller is read whole as a snapshot. Neither path keeps state between calls.
 */
#include "platform/window/SdlInput.h"

namespace platform::window {

namespace {

float StickValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL axes run from -32768 to 32767, so full deflection one way gives exactly 1 and the other
    // way a hair below -1. Triggers rest at 0 and go up to 1.
    return SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
}

}  // namespace

std::optional<ControlKey> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_w:
            return ControlKey::W;
        case SDLK_a:
            return ControlKey::A;
        case SDLK_s:
            return ControlKey::S;
        case SDLK_d:
            return ControlKey::D;
        case SDLK_UP:
            return ControlKey::Up;
        case SDLK_DOWN:
            return ControlKey::Down;
        case SDLK_LEFT:
            return ControlKey::Left;
        case SDLK_RIGHT:
            return ControlKey::Right;
        // The right shift key has no case here and comes back as nullopt.
        case SDLK_LSHIFT:
            return ControlKey::LeftShift;
        case SDLK_SPACE:
            return ControlKey::Space;
        case SDLK_f:
            return ControlKey::F;
        case SDLK_t:
            return ControlKey::T;
        case SDLK_o:
            return ControlKey::O;
        case SDLK_i:
            return ControlKey::I;
        case SDLK_e:
            return ControlKey::E;
        case SDLK_ESCAPE:
            return ControlKey::Escape;
        case SDLK_BACKSPACE:
            return ControlKey::Backspace;
        case SDLK_TAB:
            return ControlKey::Tab;
        // Both Enter keys give one ControlKey, so a caller cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ControlKey::Return;
        default:
            break;
    }
    // SDL's digit codes are consecutive, so SDLK_7 becomes Alpha0 + 7. This relies on ControlKey
    // listing its ten digits in the same unbroken order. Keypad digits have other codes and fall
    // through to nullopt.
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<ControlKey>(static_cast<int>(ControlKey::Alpha0) + (k - SDLK_0));
    return std::nullopt;
}

PadState ReadPadState(SDL_GameController* pad) {
    PadState s;
    // With a null pad the default PadState is returned untouched.
    if (pad) {
        s.connected = true;
        // SDL's stick y grows downwards and is passed on with that sign.
        s.leftStick = Vec2(StickValue(pad, SDL_CONTROLLER_AXIS_LEFTX),
                           StickValue(pad, SDL_CONTROLLER_AXIS_LEFTY));
        s.rightStick = Vec2(StickValue(pad, SDL_CONTROLLER_AXIS_RIGHTX),
                            StickValue(pad, SDL_CONTROLLER_AXIS_RIGHTY));
        s.leftTrigger = StickValue(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        s.rightTrigger = StickValue(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // The getters report the state SDL gathered at its last event pump or controller update,
        // so events must be pumped before this call for fresh values.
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
        s.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    return s;
}

}  // namespace platform::window
