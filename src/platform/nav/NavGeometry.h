#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace platform::nav {

// An axis-aligned box in world space, metres.
struct NavBounds {
    Vec3 min{0};
    Vec3 max{0};
};

// The world-space triangles the walkable surfaces are found in. Winding does not matter: a
// surface is walkable by its slope alone, so single-sided floors built either way work.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle

    // A box of `size` around `center`, both in the local space of `toWorld`: its faces but the
    // one that faces down.
    void AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size);
    void AddTriangles(const Mat4& toWorld, const std::vector<Vec3>& positions,
                      const std::vector<uint32_t>& indices);
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The box around every vertex; an empty geometry has an empty box at the origin.
    NavBounds bounds() const;
};

// An off-mesh connection in world space; `group` says which holder opens it.
struct NavLinkInput {
    Vec3 start{0};
    Vec3 end{0};
    float radius = 0.4f;  // metres: how far from each end the mesh may be to connect
    bool bidirectional = true;
    int group = 0;  // 0-based index of the holder among the scene's link groups
};

// The walker the mesh is built for and the voxel grid it is found on.
struct NavBuildSettings {
    float agentRadius = 0.35f;  // metres: walls and edges are kept this far away
    float agentHeight = 1.8f;   // metres of headroom
    float maxClimb = 0.35f;     // metres: the highest step walked up
    float maxSlope = 45;        // degrees
    float cellSize = 0.125f;    // metres across one voxel [0.1 .. 0.15 for a house]
    float cellHeight = 0.05f;   // metres up one voxel
};

// A 64-bit digest of raw bytes, to tell inputs apart and to find damage in stored data.
uint64_t HashBytes(const void* data, size_t size);

// Identifies a build: the same triangles, links and settings give the same mesh.
uint64_t HashNavInput(const NavGeometry& geometry, const std::vector<NavLinkInput>& links,
                      const NavBuildSettings& settings);

}  // namespace platform::nav
