#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world), physics_(std::make_unique<physics::PhysicsWorld>(world)) {}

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

// A scene starts its physics afresh, so how things move in it owes nothing to the scenes before
// it (the order Bullet meets pairs in, the ids it knows them by): with nothing of the last scene
// left in it, the Bullet world is made anew.
void PhysicsSystem::SceneCleared() {
    if (physics_->empty()) physics_ = std::make_unique<physics::PhysicsWorld>(world_);
}

}  // namespace platform
