#pragma once

#include "platform/Scene.h"

// An object that hangs until something knocks it: the first contact lets it fall.
class DetectionCollision : public platform::Behaviour<DetectionCollision> {
  public:
    static constexpr const char* kClassName = "DetectionCollision";
    static void Describe(platform::ClassBuilder<DetectionCollision>& c);

    void OnCollisionEnter(platform::SceneObject& other) override;
};
