#pragma once

#include <memory>

#include "platform/World.h"

namespace platform {

namespace physics {
class PhysicsWorld;
}

// The physics of one world, created when the first collider, body or character controller is
// switched on. Each fixed step moves the bodies and then delivers the contact reactions.
class PhysicsSystem : public WorldSystem {
  public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    void FixedStep(float dt) override;
    void BeforeUpdate() override;
    void ObjectDestroyed(SceneObject& object) override;
    void SceneCleared() override;

    physics::PhysicsWorld& physics() { return *physics_; }

  private:
    World& world_;
    std::unique_ptr<physics::PhysicsWorld> physics_;
};

}  // namespace platform
