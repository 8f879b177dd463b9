#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

PhysicsSystem::PhysicsSystem(World& world)
    : physics_(std::make_unique<physics::PhysicsWorld>(world)) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep(float dt) {
    physics_->Step(dt);
}

// Reactions caused outside a step (an object switched off inside a trigger) arrive every frame,
// even while time stands still.
void PhysicsSystem::BeforeUpdate() {
    physics_->DeliverPending();
}

void PhysicsSystem::ObjectDestroyed(SceneObject& object) {
    physics_->ForgetObject(object);
}

}  // namespace platform
