/*
 * Turns a collider component into a Bullet collision shape, with the object's scale worked into
 * its dimensions. MakeShape picks the shape by the collider's concrete type and passes meshes on
 * to MakeMesh, which builds either a convex hull or an exact triangle mesh. Null means there is
 * nothing to collide with, so callers must allow for it.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform::physics {

namespace {

// Compares by magnitude, so a mirrored axis of -3 outweighs 2 and gives 3.
float Largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

std::unique_ptr<btCollisionShape> MakeMesh(const MeshCollider& c, const Vec3& scale, bool convex,
                                           std::unique_ptr<btStridingMeshInterface>& meshOut) {
    const Mesh* mesh = c.mesh.get();
    if (!mesh) return nullptr;  // not given yet
    if (mesh->indices.size() < 3 || mesh->positions.empty()) {
        c.object().world().log().Write("MeshCollider on " + c.object().name() +
                                       " has no triangles; it collides with nothing");
        return nullptr;
    }
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& p : mesh->positions)
            hull->addPoint(btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z), false);
        // The points were added without updating the bounds; this works them out once for all of
        // them.
        hull->recalcLocalAabb();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& idx = mesh->indices;
    const size_t n = mesh->positions.size();
    // One or two leftover indices are ignored: 7 indices give triangles starting at 0 and 3.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= n || idx[i + 1] >= n || idx[i + 2] >= n) {
            c.object().world().log().Write("MeshCollider on " + c.object().name() +
                                           " has a triangle index past its vertices; skipped");
            continue;
        }
        auto v = [&](uint32_t k) {
            const Vec3& p = mesh->positions[k];
            return btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z);
        };
        triangles->addTriangle(v(idx[i]), v(idx[i + 1]), v(idx[i + 2]));
    }
    // Every triangle may have been skipped above.
    if (triangles->getNumTriangles() == 0) return nullptr;
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // The shape only points at the triangle data, so ownership goes to the caller, who must keep
    // it for as long as the shape lives.
    meshOut = std::move(triangles);
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale,
                                            bool convex,
                                            std::unique_ptr<btStridingMeshInterface>& mesh) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        Vec3 half = glm::abs(box->size * scale) * 0.5f;
        return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, -2, 0.5)
        // becomes 1.
        float s = std::max(Largest(scale.x, scale.y), std::abs(scale.z));
        return std::make_unique<btSphereShape>(std::max(1e-3f, sphere->radius * s));
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        float r = std::max(1e-3f, capsule->radius * Largest(scale.x, scale.z));
        float h = capsule->height * std::abs(scale.y);
        // Bullet wants the distance between the cap centres: height 2 with radius 0.5 gives 1. A
        // height below the diameter gives 0, which leaves a sphere.
        return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
    }
    if (auto* m = dynamic_cast<const MeshCollider*>(&collider))
        return MakeMesh(*m, scale, convex, mesh);
    return nullptr;
}

}  // namespace platform::physics
