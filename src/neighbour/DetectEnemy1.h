#pragma once

#include "platform/Scene.h"

// Watches the doorway the neighbour walks through: the door stays unlocked while he is in it.
class DetectEnemy1 : public platform::Behaviour<DetectEnemy1> {
  public:
    static constexpr const char* kClassName = "DetectEnemy1";
    static void Describe(platform::ClassBuilder<DetectEnemy1>& c);

    void OnTriggerEnter(platform::SceneObject& other) override;
    void OnTriggerExit(platform::SceneObject& other) override;

  private:
    bool isTouchPlayer = false;  // kept for the published layout; nothing reads it
};
