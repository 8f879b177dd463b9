#pragma once

#include <string>

#include "platform/Scene.h"

// Turns a press of an on-screen button into one frame of a touch-layer key ("F", "T",
// "Fire1"), so the game reads the button exactly as it reads the keyboard.
class EmitKeyButton : public platform::Behaviour<EmitKeyButton> {
  public:
    static constexpr const char* kClassName = "EmitKeyButton";
    static void Describe(platform::ClassBuilder<EmitKeyButton>& c) {
        c.Field("key", &EmitKeyButton::key);
        c.Op("Emit", &EmitKeyButton::Emit);
    }

    std::string key;  // a touch-layer key name

    void Emit();
};
