#pragma once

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
};

}  // namespace platform
