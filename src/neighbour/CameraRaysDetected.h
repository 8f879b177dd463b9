#pragma once

#include "platform/Scene.h"

// A security camera's detection rays: the player who touches them is seen and the level is lost
// at once, with no catch scene. Works as a trigger volume or as a solid collider.
class CameraRaysDetected : public platform::Behaviour<CameraRaysDetected> {
  public:
    static constexpr const char* kClassName = "CameraRaysDetected";
    static void Describe(platform::ClassBuilder<CameraRaysDetected>& c);

    void OnTriggerEnter(platform::SceneObject& other) override;
    void OnCollisionEnter(platform::SceneObject& other) override;
};
