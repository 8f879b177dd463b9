#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/World.h"
#include "platform/nav/NavGeometry.h"

namespace platform {

class NavAgent;

namespace nav {
class NavMesh;
class NavMeshCache;
struct NavRuntime;
}  // namespace nav

// The scene's navigation: the mesh built from its navigation-static colliders and links, the one
// crowd every NavAgent walks in, and the mesh queries. Lives with the world, so the built meshes
// it keeps outlast scene loads and a reload of the same scene finds its mesh ready. With a cache
// folder, built meshes are also kept on disk for the next run.
class NavigationSystem : public WorldSystem {
  public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    void BeforeUpdate() override;
    void SceneLoaded() override;

    // Gathers the scene and installs its mesh if that has not happened since the last load.
    // False when the scene has nothing walkable.
    bool EnsureMesh();
    bool hasMesh() const;
    const nav::NavMesh* mesh() const;
    // Recast runs, meshes found in memory, and meshes read from the cache folder since the
    // system was made.
    int buildCount() const { return builds_; }
    int cacheHits() const { return cacheHits_; }
    int diskHits() const { return diskHits_; }
    int agentCount() const { return static_cast<int>(agents_.size()); }

    // One crowd step of `dt` scaled seconds and the agents' objects brought to their results.
    void StepAgents(float dt);

    bool SamplePosition(const Vec3& source, float maxDistance, Vec3& hit);
    bool CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

    // For comparisons with the library's own crowd on the same mesh.
    nav::NavRuntime* runtime() const { return runtime_.get(); }

  private:
    friend class NavAgent;

    struct CachedMesh {
        uint64_t key;
        std::shared_ptr<const nav::NavMesh> mesh;
    };

    void Install(std::shared_ptr<const nav::NavMesh> mesh);
    std::shared_ptr<const nav::NavMesh> Build(uint64_t key, const nav::NavGeometry& geometry,
                                              const std::vector<nav::NavLinkInput>& links);
    std::shared_ptr<const nav::NavMesh> ReadFromDisk(uint64_t key, const nav::NavBounds& within);
    void WriteToDisk(uint64_t key, const nav::NavMesh& mesh);
    std::shared_ptr<const nav::NavMesh> BuildOrReuse(const nav::NavGeometry& geometry,
                                                     const std::vector<nav::NavLinkInput>& links);
    void UpdateLinkFilter();

    // Agents.
    void Attach(NavAgent& agent);
    void Detach(NavAgent& agent);
    bool AddToCrowd(NavAgent& agent);
    void RemoveFromCrowd(NavAgent& agent);
    bool SetDestination(NavAgent& agent, const Vec3& target);
    void ApplyDestination(NavAgent& agent);
    void ResetPath(NavAgent& agent);
    void Warp(NavAgent& agent, const Vec3& position);
    void SyncParameters(NavAgent& agent);
    void Park(NavAgent& agent, bool park);
    void FollowObject(NavAgent& agent);
    void TakeResult(NavAgent& agent, float dt);
    Vec3 AgentVelocity(const NavAgent& agent) const;
    void SetAgentVelocity(NavAgent& agent, const Vec3& v);
    float RemainingDistance(const NavAgent& agent) const;
    bool AgentPending(const NavAgent& agent) const;
    bool AgentHasPath(const NavAgent& agent) const;
    bool AgentOnMesh(const NavAgent& agent) const;

    World& world_;
    nav::NavBuildSettings settings_;
    std::vector<CachedMesh> cache_;            // most recently used last
    std::unique_ptr<nav::NavMeshCache> disk_;  // null without a cache folder
    std::unique_ptr<nav::NavRuntime> runtime_;
    std::vector<ObjectRef> groups_;  // the link groups' holders, in flag-bit order
    unsigned openGroups_ = 0;        // bit per group, as the filter has it
    std::vector<NavAgent*> agents_;
    bool gathered_ = false;  // the scene as loaded has been gathered
    bool reportedNoMesh_ = false;
    bool reportedCrowdFull_ = false;
    bool reportedUnwritable_ = false;
    int builds_ = 0;
    int cacheHits_ = 0;
    int diskHits_ = 0;
};

}  // namespace platform
