#pragma once

#include <string>

#include "platform/Scene.h"

namespace content {

// A brass padlock, `scale` times life size, its parts named after what the renderer poses.
platform::SceneObject& Padlock(platform::World& world, platform::SceneObject& parent,
                               const std::string& name, float scale);

// The padlock as the player holds it up to work it, before `camera`: the lock with its own
// animator, and the two hands at it with theirs (bool "UnlockLocker" twists them). Switched off.
struct HeldLock {
    platform::SceneObject* lock;
    platform::Animator* lockAnimator;
    platform::Animator* handAnimator;
};
HeldLock BuildHeldLock(platform::World& world, platform::SceneObject& camera,
                       const std::string& name = "HandLock");

}  // namespace content
