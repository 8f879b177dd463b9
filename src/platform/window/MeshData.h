#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/look/MeshRenderer.h"

namespace platform::window {

inline constexpr int kRoundSegments = 16;

// Triangles ready for the GPU: interleaved position and normal, and the sphere that bounds
// them in the mesh's own space (for culling).
struct MeshData {
    std::vector<float> vertices;  // x y z nx ny nz per vertex
    std::vector<uint32_t> indices;
    std::vector<float> occlusion;  // one per vertex, or none: open everywhere
    Vec3 boundsCenter{0};
    float boundsRadius = 0;
    bool doubleSided = false;  // flat shapes are seen from both sides

    size_t vertexCount() const { return vertices.size() / 6; }
    size_t triangleCount() const { return indices.size() / 3; }
};

// Unit primitives: cube 1x1x1, sphere of diameter 1, capsule 1x2x1, cylinder of diameter 1
// and height 1, plane 1x1 facing up, quad 1x1 facing -z; all centred on the origin. The round
// ones have `segments` steps around (an even number; 16 is smooth enough at room scale).
MeshData BuildPrimitive(Primitive primitive, int segments = kRoundSegments);
// A mesh built in code; missing normals are computed from the faces.
MeshData FromMesh(const Mesh& mesh);

}  // namespace platform::window
