#pragma once

#include "platform/World.h"

namespace platform {

namespace physics {
struct Entry;
class PhysicsWorld;
}  // namespace physics

enum class ForceMode {
    Force,           // newtons, during the next physics step only
    Acceleration,    // metres per second squared, during the next physics step only, mass ignored
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, mass ignored
};

// Makes its object's colliders move under gravity and forces; the physics writes the pose back to
// the object after each step. A kinematic body follows its object instead and pushes others.
// Changes to the fields take effect at the next physics step (a body at rest notices within a
// few steps, or at once when it is pushed or its velocity is read or set).
class Rigidbody : public Behaviour<Rigidbody> {
  public:
    static constexpr const char* kClassName = "Rigidbody";
    static void Describe(ClassBuilder<Rigidbody>& c) {
        c.Field("mass", &Rigidbody::mass);
        c.Field("useGravity", &Rigidbody::useGravity);
        c.Field("isKinematic", &Rigidbody::isKinematic);
        c.Field("drag", &Rigidbody::drag);
        c.Field("angularDrag", &Rigidbody::angularDrag);
        c.Field("freezeRotation", &Rigidbody::freezeRotation);
    }
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float mass = 1;  // kilograms, > 0
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0;  // per second: the share of speed lost, as 1 / (1 + drag * dt) per step
    float angularDrag = 0.05f;  // per second, the same for spin
    bool freezeRotation = false;

    Vec3 velocity() const;  // metres per second
    void SetVelocity(const Vec3& velocity);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class physics::PhysicsWorld;
    physics::Entry* entry_ = nullptr;  // while live
    // Kept while the body is not in the physics world yet, and applied when it enters.
    Vec3 velocity_{0.0f};
    // Continuous force and acceleration waiting for the next step.
    Vec3 force_{0.0f};
    Vec3 acceleration_{0.0f};
};

}  // namespace platform
