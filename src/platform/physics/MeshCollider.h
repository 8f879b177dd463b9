#pragma once

#include <cstdint>
#include <memory>

#include "platform/look/MeshRenderer.h"
#include "platform/physics/Collider.h"

namespace platform {

// The triangles of a built mesh, for static geometry. On an object with a moving Rigidbody it
// collides as the convex hull of the mesh's points.
class MeshCollider : public Behaviour<MeshCollider, Collider> {
  public:
    static constexpr const char* kClassName = "MeshCollider";
    static void Describe(ClassBuilder<MeshCollider>& c) { DescribeColliderFields(c); }
    std::shared_ptr<const Mesh> mesh;

  protected:
    // A different mesh counts as a change; editing the one in place does not.
    Vec4 shapeValues() const override {
        return Vec4(static_cast<float>(reinterpret_cast<uintptr_t>(mesh.get()) % 16777213u), 0, 0,
                    3);
    }
};

}  // namespace platform
