/*
 * Moves the angle towards open or closed by a limited step each frame and turns the hinge to
 * match, so a flag that flips in mid-swing reverses the door from where it is.
 */
#include "levels/HingedDoor.h"

#include <algorithm>

void HingedDoor::Describe(platform::ClassBuilder<HingedDoor>& c) {
    c.Field("hinge", &HingedDoor::hinge);
    c.Field("openAngle", &HingedDoor::openAngle);
    c.Field("swingSpeed", &HingedDoor::swingSpeed);
    c.Field("angle", &HingedDoor::angle);
}

void HingedDoor::Awake() {
    animator_ = GetComponent<platform::Animator>();
    if (hinge) closedRotation_ = hinge->localRotation();
}

void HingedDoor::Update() {
    if (!animator_ || !hinge) return;
    float target = animator_->GetBool("OpenDoor") ? openAngle : 0;
    float step = swingSpeed * time().deltaTime;
    // The clamp stops at the target: at 94 with a step of 3, min(95, 97) gives 95. The pair of
    // tests also serves a negative openAngle.
    if (angle < target) angle = std::min(target, angle + step);
    if (angle > target) angle = std::max(target, angle - step);
    // Building on the rotation saved in Awake keeps the turns from adding up frame after frame.
    hinge->SetLocalRotation(closedRotation_ * platform::Euler(0, angle, 0));
}
