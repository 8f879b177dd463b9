#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box centred on `center`, `size` metres along the object's local axes.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
  public:
    static constexpr const char* kClassName = "BoxCollider";
    static void Describe(ClassBuilder<BoxCollider>& c) { DescribeColliderFields(c); }
    Vec3 size{1.0f};  // metres

  protected:
    Vec4 shapeValues() const override { return Vec4(size, 0); }
};

}  // namespace platform
