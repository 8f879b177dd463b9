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

    // The numbers the shape is made from, so a change made by code rebuilds it.
    virtual Vec4 shapeValues() const = 0;

  private:
    friend class physics::PhysicsWorld;
    bool Changed() const {
        return isTrigger != builtTrigger_ || center != builtCenter_ || shapeValues() != builtShape_;
    }
    void MarkBuilt() {
        builtTrigger_ = isTrigger;
        builtCenter_ = center;
        builtShape_ = shapeValues();
    }
    physics::Entry* entry_ = nullptr;  // the physics record of this collider's object, while live
    bool builtTrigger_ = false;
    Vec3 builtCenter_{0.0f};
    Vec4 builtShape_{0.0f};
};

template <class T>
void DescribeColliderFields(ClassBuilder<T>& c) {
    c.Field("isTrigger", static_cast<bool T::*>(&T::isTrigger));
    c.Field("navigationStatic", static_cast<bool T::*>(&T::navigationStatic));
}

}  // namespace platform
