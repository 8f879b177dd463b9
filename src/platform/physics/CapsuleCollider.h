#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// An upright capsule centred on `center`: `height` metres from end to end, round ends included.
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
  public:
    static constexpr const char* kClassName = "CapsuleCollider";
    static void Describe(ClassBuilder<CapsuleCollider>& c) {
        DescribeColliderFields(c);
        c.Field("radius", &CapsuleCollider::radius);
        c.Field("height", &CapsuleCollider::height);
    }
    float radius = 0.5f;  // metres
    float height = 2.0f;  // metres, at least 2 * radius

  protected:
    Vec4 shapeValues() const override { return Vec4(radius, height, 0, 2); }
};

}  // namespace platform
