#pragma once

#include "platform/Math.h"
#include "platform/World.h"
#include "platform/look/CameraShake.h"

namespace platform::window {

// Advances a camera shake by one frame and returns the turn to add to the view, in degrees
// (pitch, yaw, roll). A switched-off shake drops back to rest and starts its fade-in afresh.
Vec3 AdvanceShake(CameraShake* shake, double time, float deltaTime);
// The same for the view the player sees: a player who asked for less motion keeps a still view,
// while the shake itself runs on (what shakes in the house still does).
Vec3 ViewShake(World& world, CameraShake* shake, float deltaTime);

}  // namespace platform::window
