#pragma once

#include "platform/Scene.h"

// Spins its object about the chosen local axes, X first, then Y, then Z.
class WheelMover : public platform::Behaviour<WheelMover> {
  public:
    static constexpr const char* kClassName = "WheelMover";
    static void Describe(platform::ClassBuilder<WheelMover>& c);

    // Degrees per frame at 60 frames a second; other rates turn the same angle per second.
    float turnSpeed = 10;
    bool X = false;
    bool Y = false;
    bool Z = false;
    float direction = 1;  // 1 or -1: the sense of the turn

    void Update();
};
