#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A sphere centred on `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
  public:
    static constexpr const char* kClassName = "SphereCollider";
    static void Describe(ClassBuilder<SphereCollider>& c) {
        DescribeColliderFields(c);
        c.Field("radius", &SphereCollider::radius);
    }
    float radius = 0.5f;  // metres

  protected:
    Vec4 shapeValues() const override { return Vec4(radius, 0, 0, 1); }
};

}  // namespace platform
