/*
 * Each frame multiplies the object's local rotation by a small turn about every selected axis.
 */
#include "neighbour/WheelMover.h"

#include "neighbour/ReferenceFrames.h"

using namespace platform;

void WheelMover::Describe(ClassBuilder<WheelMover>& c) {
    c.Field("turnSpeed", &WheelMover::turnSpeed);
    c.Field("X", &WheelMover::X);
    c.Field("Y", &WheelMover::Y);
    c.Field("Z", &WheelMover::Z);
    c.Field("direction", &WheelMover::direction);
}

void WheelMover::Update() {
    // At 30 frames a second a frame is 2 reference frames, so a turnSpeed of 10 turns 20 degrees;
    // a direction of -1 reverses it.
    float angle = glm::radians(turnSpeed * direction * ReferenceFrames(time().deltaTime));
    SceneObject& self = object();
    // Each turn is about the object's own axis as the previous turn left it.
    const bool axes[] = {X, Y, Z};
    const Vec3 about[] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        if (axes[i]) self.SetLocalRotation(self.localRotation() * glm::angleAxis(angle, about[i]));
    }
}
