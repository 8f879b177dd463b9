#pragma once

#include "platform/World.h"

namespace platform {

// How the keyboard and a controller treat a button, or every button under a group.
class MenuRole : public Behaviour<MenuRole> {
  public:
    static constexpr const char* kClassName = "MenuRole";
    static void Describe(ClassBuilder<MenuRole>& c) {
        c.Field("back", &MenuRole::back);
        c.Field("start", &MenuRole::start);
        c.Field("skipFocus", &MenuRole::skipFocus);
    }
    // Escape and the controller's B press this button while it is the topmost such button in
    // reach: the way back from its screen or panel.
    bool back = false;
    // Focus lands here when its screen or panel opens. Where several are in view (the cards of a
    // level strip), the last of them wins: the furthest open level.
    bool start = false;
    // On a group: the buttons under it are left to the pointer and to their own keys (the play
    // view's pause and skip buttons must not be pressed by a stray Enter).
    bool skipFocus = false;
};

}  // namespace platform
