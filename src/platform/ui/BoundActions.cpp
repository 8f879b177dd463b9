#include "platform/ui/BoundActions.h"

#include "platform/ui/Button.h"

namespace platform {

namespace {

// Presses the button on the active object of that name, if it has one that takes presses.
bool PressNamed(World& world, const char* name) {
    SceneObject* o = world.FindActive(name);
    if (!o || !o->activeInHierarchy()) return false;
    auto* b = o->GetComponent<Button>();
    return b && b->enabled() && b->Press();
}

bool IsMove(PlayAction a) {
    return a == PlayAction::MoveForward || a == PlayAction::MoveBack || a == PlayAction::MoveLeft ||
           a == PlayAction::MoveRight;
}

// B goes back, except in play where the player has given it a job: at a drawer (its default)
// it opens the drawer, and bound to anything that is held (a jump, a run) it does only that.
void PadBack(World& world, bool play) {
    if (play) {
        auto action = world.System<InputBindings>().ActionOfPad(PadButton::B);
        if (action && PressBoundAction(world, *action, true)) return;
        if (action && *action != PlayAction::Drawer && (TouchKeyOf(*action) || IsMove(*action)))
            return;
    }
    world.System<MenuNavigation>().KeyPressed(MenuKey::PadB);
}

}  // namespace

std::optional<MenuKey> MenuKeyOf(KeyCode k, bool shift) {
    switch (k) {
        case KeyCode::Up:
            return MenuKey::Up;
        case KeyCode::Down:
            return MenuKey::Down;
        case KeyCode::Left:
            return MenuKey::Left;
        case KeyCode::Right:
            return MenuKey::Right;
        case KeyCode::Tab:
            return shift ? MenuKey::ShiftTab : MenuKey::Tab;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            return MenuKey::Return;
        case KeyCode::Escape:
            return MenuKey::Escape;
        default:
            return std::nullopt;
    }
}

bool PressBoundAction(World& world, PlayAction action, bool controller) {
    MenuNavigation& menu = world.System<MenuNavigation>();
    switch (action) {
        case PlayAction::Drawer:
            return PressNamed(world, "DrawlBtnFunc");
        case PlayAction::Hint:
            return PressNamed(world, "OpenHints");
        case PlayAction::Pause: {
            // The pause key pauses play and, on the pause panel, resumes it, as Escape does; in
            // the menus it has no job.
            SceneObject* paused = world.FindActive("pnPause");
            if (!menu.InPlay() && !(paused && paused->activeInHierarchy())) return false;
            return menu.KeyPressed(controller ? MenuKey::PadStart : MenuKey::Escape);
        }
        case PlayAction::MoveForward:
        case PlayAction::MoveBack:
        case PlayAction::MoveLeft:
        case PlayAction::MoveRight:
        case PlayAction::Run:
        case PlayAction::Jump:
        case PlayAction::PickUp:
        case PlayAction::Throw:
        case PlayAction::Fire:
        case PlayAction::Beckon:
        case PlayAction::ThumbDown:
        case PlayAction::Count:
            return false;
    }
    return false;
}

bool KeyWentDown(World& world, KeyCode key, bool shift) {
    InputBindings& bindings = world.System<InputBindings>();
    if (bindings.Offer(key)) return false;
    if (auto menu = MenuKeyOf(key, shift)) world.System<MenuNavigation>().KeyPressed(*menu);
    // Escape has done its job as the menus' key already, whatever the pause is bound to.
    if (auto action = bindings.ActionOfKey(key); action && key != KeyCode::Escape)
        PressBoundAction(world, *action, false);
    return true;
}

bool PadButtonWentDown(World& world, PadButton button) {
    InputBindings& bindings = world.System<InputBindings>();
    if (bindings.Offer(button)) return false;
    MenuNavigation& menu = world.System<MenuNavigation>();
    bool play = menu.InPlay();
    switch (button) {
        case PadButton::A:
            menu.KeyPressed(MenuKey::PadA);
            break;
        case PadButton::B:
            PadBack(world, play);
            return true;
        case PadButton::Start:
            menu.KeyPressed(MenuKey::PadStart);
            return true;
        default:
            break;
    }
    auto action = bindings.ActionOfPad(button);
    // Out of play only the pause's own button has a job: on the pause panel it resumes, as the
    // pause's key does.
    if (action && (play || *action == PlayAction::Pause)) PressBoundAction(world, *action, true);
    return true;
}

}  // namespace platform
