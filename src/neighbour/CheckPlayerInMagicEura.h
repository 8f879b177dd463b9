#pragma once

#include "platform/Scene.h"

// A glowing zone that reacts to the player stepping in: reveals a hint, an item or the next cut
// scene depending on the level; elsewhere it simply goes out.
class CheckPlayerInMagicEura : public platform::Behaviour<CheckPlayerInMagicEura> {
  public:
    static constexpr const char* kClassName = "CheckPlayerInMagicEura";
    static void Describe(platform::ClassBuilder<CheckPlayerInMagicEura>& c);

    platform::ObjectRef CameraLockTextBox;
    platform::ObjectRef MedicineForLevel14;

    void OnTriggerEnter(platform::SceneObject& other) override;
    void OnTriggerExit(platform::SceneObject& other) override;

  private:
    int num = 1;  // kept for the published layout; nothing reads it
};
