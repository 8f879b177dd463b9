#pragma once

#include "platform/World.h"

namespace platform {

namespace physics {
struct Entry;
class PhysicsWorld;
}  // namespace physics

// What makes an object solid, or a trigger volume. An object with colliders and no Rigidbody is
// static: it stays where its transform puts it, and code that moves the object carries them along.
// Sizes are in metres, scaled by the object's world scale when the collider is switched on.
class Collider : public Component {
  public:
    bool isTrigger = false;         // reports overlaps instead of blocking
    Vec3 center{0.0f};              // metres, in the object's local space
    bool navigationStatic = false;  // part of the navigation mesh input (floors, stairs, walls)

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider() = default;
    Collider(const Collider& other)
        : Component(other),
          isTrigger(other.isTrigger),
          center(other.center),
          navigationStatic(other.navigationStatic) {}

  private:
    friend class physics::PhysicsWorld;
    physics::Entry* entry_ = nullptr;  // the physics record of this collider's object, while live
};

template <class T>
void DescribeColliderFields(ClassBuilder<T>& c) {
    c.Field("isTrigger", static_cast<bool T::*>(&T::isTrigger));
    c.Field("navigationStatic", static_cast<bool T::*>(&T::navigationStatic));
}

}  // namespace platform
