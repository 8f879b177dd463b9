#pragma once

#include <optional>

#include "platform/InputBindings.h"
#include "platform/KeyCode.h"
#include "platform/World.h"
#include "platform/ui/MenuNavigation.h"

namespace platform {

// The menus' meaning of a key, if it has one: the arrows, Tab (Shift+Tab), Enter and Escape.
std::optional<MenuKey> MenuKeyOf(KeyCode key, bool shift);

// What a key or button bound to an action does the moment it goes down, beyond holding the
// action's touch-layer key: the drawer and the hint are buttons of the play view, and the pause
// is the way back from play. Returns whether it did anything (a drawer button that is not up
// does nothing).
bool PressBoundAction(World& world, PlayAction action, bool controller);

// A key (or mouse button) that went down, as the window and the console both report one: the
// Controls page's wait takes it first, and then it does nothing else; otherwise it does its job
// in the menus and its bound action's press. Returns false when the wait took it.
bool KeyWentDown(World& world, KeyCode key, bool shift);

// The same for a controller button. A, B and Start keep their jobs in the menus and in play (A
// presses the prompt over the view, Start pauses); B goes back unless the player has given it
// a job in play that it did. The d-pad's steps through menus are left to the caller, which
// repeats them while the pad is held.
bool PadButtonWentDown(World& world, PadButton button);

}  // namespace platform
