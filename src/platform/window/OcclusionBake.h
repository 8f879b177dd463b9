#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/World.h"
#include "platform/look/MeshRenderer.h"

namespace platform::window {

// The solid boxes of the house as the occlusion bake sees them: the navigation-static box
// colliders, each as a unit cube carried by its transform.
struct OccluderBox {
    Mat4 toWorld{1};
    Mat4 fromWorld{1};
    Vec3 min{0}, max{0};  // world-space bounds
};

// Cubes of the static house drawn again in finer steps, each vertex darkened by how much of the
// sky around it the house's other solids hide: the corners of a room, the foot of a wall and the
// floor under a cupboard. Worked out once per house and given to the renderers of the cubes it
// was made for: the same house loaded again finds its meshes ready in memory, and a later run
// reads them from the world's cache folder, beside the navigation meshes, instead of baking.
class OcclusionBake {
  public:
    // Bakes the world's static cubes, or takes the bake of the same house from memory or from
    // the cache folder. Returns how many renderers were given a baked mesh.
    int Apply(World& world);
    // Houses baked since the bake was made; a house found again in memory or on disk does not
    // count.
    int bakeCount() const { return bakes_; }
    // Houses read from the cache folder.
    int diskHits() const { return diskHits_; }

    // Metres around a point within which other solids darken it.
    static constexpr float kReach = 0.6f;
    // Changes whenever the bake would give other numbers for the same house: a stored bake of
    // another version is baked again.
    static constexpr uint32_t kVersion = 1;

  private:
    using Meshes = std::vector<std::shared_ptr<const Mesh>>;  // in the order receivers are found
    struct Baked {
        uint64_t key;  // of the boxes the house was baked from
        Meshes meshes;
    };
    bool ReadFromDisk(World& world, uint64_t key, size_t receivers, Meshes& meshes);
    void WriteToDisk(World& world, uint64_t key, const Meshes& meshes);

    std::vector<Baked> houses_;  // the most recently baked last
    int bakes_ = 0;
    int diskHits_ = 0;
    bool reportedUnwritable_ = false;
};

// One cube at `toWorld` darkened by `occluders` (its own box among them at `self`, if it is):
// its faces cut along the lines where other solids meet or come near them, the occlusion in
// Mesh::occlusion.
Mesh BakeCube(const Mat4& toWorld, const std::vector<OccluderBox>& occluders, int self = -1);

// How open a point is (1 nothing near, towards 0 deep in a corner), looking out along `normal`.
float OpennessAt(const Vec3& point, const Vec3& normal, const std::vector<OccluderBox>& occluders,
                 const std::vector<int>& near);

OccluderBox MakeOccluder(const Mat4& toWorld);

}  // namespace platform::window
