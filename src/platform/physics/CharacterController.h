#pragma once

#include "platform/World.h"

namespace platform {

namespace physics {
struct Entry;
class PhysicsWorld;
}  // namespace physics

enum CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

// An upright capsule moved by code: Move slides along what it hits, climbs steps up to
// `stepOffset` and slopes up to `slopeLimit`, and is never pushed through walls. Triggers see it
// and ray casts hit it.
class CharacterController : public Behaviour<CharacterController> {
  public:
    static constexpr const char* kClassName = "CharacterController";
    static void Describe(ClassBuilder<CharacterController>& c) {
        c.Field("height", &CharacterController::height);
        c.Field("radius", &CharacterController::radius);
        c.Field("stepOffset", &CharacterController::stepOffset);
        c.Field("slopeLimit", &CharacterController::slopeLimit);
    }
    CharacterController() = default;
    CharacterController(const CharacterController& other);

    float height = 2;         // metres, end to end
    float radius = 0.5f;      // metres
    float stepOffset = 0.3f;  // metres: the highest step it walks onto
    float slopeLimit = 45;    // degrees: the steepest ground it walks up
    Vec3 center{0, 1, 0};     // metres, capsule centre in the object's local space

    // Moves by `motion` metres (one frame's worth) and reports what was hit on the way. What the
    // object carries (its children) does not stop it. Switched off, it stays where it is.
    CollisionFlags Move(const Vec3& motion);
    // The last Move ended on something below.
    bool isGrounded() const { return grounded_; }
    Vec3 velocity() const { return velocity_; }  // metres per second, of the last Move

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class physics::PhysicsWorld;
    physics::Entry* entry_ = nullptr;  // while live
    bool grounded_ = false;
    Vec3 velocity_{0.0f};
};

}  // namespace platform
