#pragma once

// The library side of a NavigationSystem, for the engine's own sources and benchmarks only.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "platform/nav/NavMesh.h"

namespace platform::nav {

// Agents the crowd can hold at once; a house has a handful of characters.
constexpr int kMaxCrowdAgents = 64;
// Largest agent radius the crowd plans neighbour searches for, metres.
constexpr float kMaxCrowdAgentRadius = 2.0f;

// The installed mesh with the query object and crowd bound to it.
struct NavRuntime {
    std::shared_ptr<const NavMesh> mesh;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter allAreas;  // sampling: everything on the mesh
    dtQueryFilter current;   // paths: ground and the links whose holders are active

    ~NavRuntime() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }
};

// Makes the query object and crowd for `mesh`; null when the library cannot.
std::unique_ptr<NavRuntime> MakeRuntime(std::shared_ptr<const NavMesh> mesh);

inline const float* Ptr(const Vec3& v) {
    return &v.x;
}
inline Vec3 ToVec3(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}

}  // namespace platform::nav
