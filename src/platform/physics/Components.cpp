/*
 * Ties colliders, rigidbodies and character controllers to the physics world. Enabling a component
 * registers it there; disabling looks the world up through Existing and skips removal when there
 * is none. Forces either add up in the Rigidbody or go straight on as velocity changes.
 */
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
physics::PhysicsWorld* Existing(World& world) {
    PhysicsSystem* s = world.FindSystem<PhysicsSystem>();
    return s ? &s->physics() : nullptr;
}
}  // namespace

void Collider::OnEnable() {
    world().System<PhysicsSystem>().physics().AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* p = Existing(world())) p->RemoveCollider(*this);
}

// Copies settings only: force_ and acceleration_ gathered by the source stay behind.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      drag(other.drag),
      angularDrag(other.angularDrag),
      freezeRotation(other.freezeRotation) {}

Vec3 Rigidbody::velocity() const {
    return physics::PhysicsWorld::Velocity(*this);
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (auto* p = Existing(world())) p->Refresh(*this);
    physics::PhysicsWorld::SetVelocity(*this, v);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (auto* p = Existing(world())) p->Refresh(*this);
    // Keeps the division below finite for a zero or negative mass. AddImpulse takes a velocity
    // change, so an impulse of 6 on mass 2 passes 3.
    float m = mass > 0 ? mass : 1e-4f;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            physics::PhysicsWorld::Wake(*this);
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            physics::PhysicsWorld::Wake(*this);
            break;
        case ForceMode::Impulse:
            physics::PhysicsWorld::AddImpulse(*this, force / m);
            break;
        case ForceMode::VelocityChange:
            physics::PhysicsWorld::AddImpulse(*this, force);
            break;
    }
}

void Rigidbody::OnEnable() {
    world().System<PhysicsSystem>().physics().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* p = Existing(world())) p->RemoveRigidbody(*this);
}

// The copy starts without the source's entry_, which stands for the source's own capsule.
CharacterController::CharacterController(const CharacterController& other)
    : Behaviour(other),
      height(other.height),
      radius(other.radius),
      stepOffset(other.stepOffset),
      slopeLimit(other.slopeLimit),
      center(other.center) {}

CollisionFlags CharacterController::Move(const Vec3& motion) {
    auto* p = Existing(world());
    // MoveController dereferences entry_ unchecked.
    if (!p || !entry_) return None;  // switched off: it does not move
    return p->MoveController(*this, motion);
}

void CharacterController::OnEnable() {
    world().System<PhysicsSystem>().physics().AddController(*this);
}

void CharacterController::OnDisable() {
    // A stale grounded_ would make the first Move after switching on again snap down by up to
    // stepOffset.
    grounded_ = false;
    velocity_ = Vec3(0.0f);
    if (auto* p = Existing(world())) p->RemoveController(*this);
}

}  // namespace platform
