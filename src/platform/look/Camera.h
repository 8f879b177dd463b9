#pragma once

#include "platform/World.h"

namespace platform {

// A view into the scene. The live camera is the enabled one on an active object with the
// highest depth; cut scenes and the attack camera outrank the player's.
class Camera : public Behaviour<Camera> {
  public:
    static constexpr const char* kClassName = "Camera";
    static void Describe(ClassBuilder<Camera>& c) {
        c.Field("fieldOfView", &Camera::fieldOfView);
        c.Field("depth", &Camera::depth);
    }
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f;  // metres
    float farClip = 200;     // metres
    int depth = 0;

    static Camera* Live(const World& world);
};

}  // namespace platform
