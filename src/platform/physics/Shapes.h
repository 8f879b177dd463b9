#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/Collider.h"

namespace platform::physics {

// The Bullet shape of a collider at a world scale, or null when there is nothing to collide
// with (a mesh collider without triangles). A triangle mesh keeps its vertex data in `mesh`.
// `convex` asks for a shape a moving body can carry: meshes become their convex hull.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale,
                                            bool convex,
                                            std::unique_ptr<btStridingMeshInterface>& mesh);

}  // namespace platform::physics
