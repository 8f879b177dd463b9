#pragma once

#include "platform/Math.h"
#include "platform/look/CameraShake.h"

namespace platform::window {

// Advances a camera shake by one frame and returns the turn to add to the view, in degrees
// (pitch, yaw, roll). A switched-off shake drops back to rest and starts its fade-in afresh.
Vec3 AdvanceShake(CameraShake* shake, double time, float deltaTime);

}  // namespace platform::window
