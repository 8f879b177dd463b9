#pragma once

#include "platform/Scene.h"

// The trigger before a locked door: the player who walks in takes the lock off the door into
// the hands, and the level's code entry comes up. The level then checks the code and ends the
// lock scene through `instance`.
class LockOpenningScript : public platform::Behaviour<LockOpenningScript> {
  public:
    static constexpr const char* kClassName = "LockOpenningScript";
    // The lock opener of the running scene; the code-lock levels reach it to end the scene.
    static inline platform::Published<LockOpenningScript> instance;
    static void Describe(platform::ClassBuilder<LockOpenningScript>& c);

    platform::ObjectRef PlayerThinhgs;               // the player's usual objects, hidden meanwhile
    platform::ObjectRef HandLock;                    // the lock as held in the hands
    platform::ObjectRef DoorLock;                    // the lock hanging on the door
    platform::Ref<platform::Animator> HandAnimator;  // the hands: bool "UnlockLocker"

    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void OnTriggerEnter(platform::SceneObject& other) override;
};
