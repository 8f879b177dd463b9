#pragma once

// Private to the window backend: SDL's key codes and controllers in the controls' own terms.
#include <SDL.h>

#include <optional>

#include "platform/window/Controls.h"

namespace platform::window {

std::optional<KeyCode> KeyOf(SDL_Keycode key);
std::optional<KeyCode> MouseButtonOf(Uint8 button);
// The controller's sticks, triggers and buttons now; a null controller reads as disconnected.
PadState ReadPadState(SDL_GameController* pad);

}  // namespace platform::window
