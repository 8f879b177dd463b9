/*
 * Satisfies the physics interface without simulating anything: steps, forces and enable hooks do
 * nothing, and a raycast reports no hit. A body's velocity can be set and read back, but nothing
 * here applies it to a position. CharacterController::Move is the one call that changes the scene.
 */
#include "platform/Physics.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace physics {
class PhysicsWorld {};
}  // namespace physics

PhysicsSystem::PhysicsSystem(World&) : physics_(std::make_unique<physics::PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;
void PhysicsSystem::FixedStep(float) {}
void PhysicsSystem::BeforeUpdate() {}
void PhysicsSystem::ObjectDestroyed(SceneObject&) {}

void Collider::OnEnable() {}
void Collider::OnDisable() {}

// Fields are listed by hand, so a new one must be added here or copies will silently lose its
// value.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      drag(other.drag),
      angularDrag(other.angularDrag),
      freezeRotation(other.freezeRotation),
      velocity_(other.velocity_) {}
Vec3 Rigidbody::velocity() const {
    return velocity_;
}
void Rigidbody::SetVelocity(const Vec3& v) {
    velocity_ = v;
}
void Rigidbody::AddForce(const Vec3&, ForceMode) {}
void Rigidbody::OnEnable() {}
void Rigidbody::OnDisable() {}

CharacterController::CharacterController(const CharacterController& other)
    : Behaviour(other),
      height(other.height),
      radius(other.radius),
      stepOffset(other.stepOffset),
      slopeLimit(other.slopeLimit),
      center(other.center) {}
CollisionFlags CharacterController::Move(const Vec3& motion) {
    // The whole motion is applied unobstructed: from y = 1, a motion of -2 ends at y = -1.
    object().SetPosition(object().position() + motion);
    return None;
}
void CharacterController::OnEnable() {}
void CharacterController::OnDisable() {}

bool Physics::Raycast(World&, const Vec3&, const Vec3&, float, RaycastHit& hit, SceneObject*) {
    // Clears whatever an earlier query left, so a miss carries no stale hit.
    hit = RaycastHit{};
    return false;
}
void Physics::SyncTransforms(World&) {}

}  // namespace platform
