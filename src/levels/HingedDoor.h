#pragma once

#include "platform/Scene.h"

// Swings a door open while its animator's "OpenDoor" bool is set, turning the hinge object the
// panel hangs from. The fixtures only set the bool; this makes the opening visible and moves
// the panel's collider out of the doorway with it.
class HingedDoor : public platform::Behaviour<HingedDoor> {
  public:
    static constexpr const char* kClassName = "HingedDoor";
    static void Describe(platform::ClassBuilder<HingedDoor>& c);

    platform::ObjectRef hinge;  // the object turned about its own y axis
    float openAngle = 95;       // degrees; the sign picks the side the door swings to
    float swingSpeed = 160;     // degrees per second
    float angle = 0;            // degrees, current

    void Awake() override;
    void Update();

  private:
    platform::Ref<platform::Animator> animator_;
    platform::Quat closedRotation_ = platform::Identity();
};
