/*
 * Turns the loaded scene into a navigation mesh and moves the agents over it. The first EnsureMesh
 * after a load gathers the scene, takes the mesh from memory, then disk, then a fresh build, and
 * Install puts a new query and crowd around it. Each step then matches the link filter to the
 * holders, passes the agents' state to the crowd, updates it and takes the results back. Path and
 * position queries go through EnsureMesh too, so they may come before the first update.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavRuntime.h"
#include "platform/nav/NavSceneInput.h"

namespace platform {

using nav::NavRuntime;

namespace {

// Built meshes kept for scenes loaded again; a house mesh is a few megabytes.
constexpr size_t kCachedMeshes = 4;
// Size of the node pool a path search works with; a search that uses it up ends with a partial
// path.
constexpr int kQueryNodes = 4096;
// Bounds both the polygons and the corners of one path, and so the size of the arrays in
// CalculatePath. A longer route is cut off and treated like one whose end is out of reach.
constexpr int kMaxPathPolys = 512;

}  // namespace

namespace nav {

// Needs a mesh that is not null. Query and crowd keep plain pointers into the Detour mesh, so the
// runtime holds a share of it for as long as they live. If either cannot be set up the result is
// null and what was made so far goes with the runtime.
std::unique_ptr<NavRuntime> MakeRuntime(std::shared_ptr<const NavMesh> mesh) {
    auto rt = std::make_unique<NavRuntime>();
    rt->mesh = std::move(mesh);
    dtNavMesh* detour = &rt->mesh->detour();
    rt->query = dtAllocNavMeshQuery();
    if (!rt->query || dtStatusFailed(rt->query->init(detour, kQueryNodes))) return nullptr;
    rt->crowd = dtAllocCrowd();
    if (!rt->crowd || !rt->crowd->init(kMaxCrowdAgents, kMaxCrowdAgentRadius, detour))
        return nullptr;
    // Passes polygons with at least one flag set, so closed links do not affect this filter.
    rt->allAreas.setIncludeFlags(0xffff);
    rt->allAreas.setExcludeFlags(0);
    // Starts with ground only, which agrees with the openGroups_ of 0 that Install sets.
    rt->current.setIncludeFlags(kGroundFlag);
    rt->current.setExcludeFlags(0);
    *rt->crowd->getEditableFilter(0) = rt->current;
    return rt;
}

}  // namespace nav

NavigationSystem::NavigationSystem(World& world) : world_(world) {
    if (!world.cacheDir().empty()) disk_ = std::make_unique<nav::NavMeshCache>(world.cacheDir());
}

NavigationSystem::~NavigationSystem() {
    // The world lets its objects go first; should an agent still be here, it must not call back.
    for (NavAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

bool NavigationSystem::hasMesh() const {
    return runtime_ != nullptr;
}

const nav::NavMesh* NavigationSystem::mesh() const {
    return runtime_ ? runtime_->mesh.get() : nullptr;
}

void NavigationSystem::SceneLoaded() {
    gathered_ = false;
    reportedNoMesh_ = false;
    EnsureMesh();
}

bool NavigationSystem::EnsureMesh() {
    if (gathered_) return runtime_ != nullptr;
    // Set before the work, so a scene that yields no mesh is not gathered and built again on every
    // update; the next SceneLoaded clears it.
    gathered_ = true;
    nav::NavSceneInput input = nav::GatherSceneInput(world_, settings_);
    groups_.clear();
    for (SceneObject* h : input.holders) groups_.emplace_back(h);
    if (groups_.size() > static_cast<size_t>(nav::kMaxLinkGroups)) {
        world_.log().Write("navigation: " + std::to_string(groups_.size()) + " link groups, only " +
                           std::to_string(nav::kMaxLinkGroups) +
                           " can be switched; the links of the others stay open");
    }
    // Stays null for a scene without triangles. Install must still run then, to drop the runtime
    // of the scene before.
    std::shared_ptr<const nav::NavMesh> mesh;
    if (!input.geometry.triangles.empty()) mesh = BuildOrReuse(input.geometry, input.links);
    Install(std::move(mesh));
    return runtime_ != nullptr;
}

std::shared_ptr<const nav::NavMesh> NavigationSystem::BuildOrReuse(
    const nav::NavGeometry& geometry, const std::vector<nav::NavLinkInput>& links) {
    // The settings are part of the key, so a mesh built with other settings is not taken for this
    // one.
    const uint64_t key = nav::HashNavInput(geometry, links, settings_);
    auto hit = std::find_if(cache_.begin(), cache_.end(),
                            [&](const CachedMesh& c) { return c.key == key; });
    if (hit != cache_.end()) {
        // Copied out first, since erasing invalidates the iterator. With A, B, C, D in the cache,
        // a hit on B leaves A, C, D, B, and the next new mesh pushes out A.
        CachedMesh entry = *hit;
        cache_.erase(hit);
        cache_.push_back(entry);
        ++cacheHits_;
        return entry.mesh;
    }
    std::shared_ptr<const nav::NavMesh> mesh = ReadFromDisk(key, geometry.bounds());
    if (!mesh) mesh = Build(key, geometry, links);
    if (!mesh) return nullptr;
    // A mesh dropped here while installed lives on through the runtime's share.
    if (cache_.size() >= kCachedMeshes) cache_.erase(cache_.begin());
    cache_.push_back({key, mesh});
    return mesh;
}

std::shared_ptr<const nav::NavMesh> NavigationSystem::Build(
    uint64_t key, const nav::NavGeometry& geometry, const std::vector<nav::NavLinkInput>& links) {
    // Counts attempts, so a build that fails is included.
    ++builds_;
    std::string error;
    std::shared_ptr<const nav::NavMesh> mesh =
        nav::NavMesh::Build(geometry, links, settings_, error);
    if (!mesh) {
        world_.log().Write("navigation mesh of scene \"" + world_.sceneName() +
                           "\" not built: " + error);
        return nullptr;
    }
    WriteToDisk(key, *mesh);
    return mesh;
}

std::shared_ptr<const nav::NavMesh> NavigationSystem::ReadFromDisk(uint64_t key,
                                                                   const nav::NavBounds& within) {
    if (!disk_) return nullptr;
    nav::NavMeshCache::Lookup found = disk_->Load(key, settings_, within);
    switch (found.outcome) {
        case nav::NavMeshCache::Outcome::Missing:
            return nullptr;
        case nav::NavMeshCache::Outcome::Damaged:
            // Only time is lost: the mesh is built again and the file replaced.
            world_.log().Write("navigation cache: " + disk_->FileFor(key).string() + " " +
                               found.problem + "; the mesh is built again");
            return nullptr;
        case nav::NavMeshCache::Outcome::Loaded:
            ++diskHits_;
            return std::move(found.mesh);
    }
    return nullptr;
}

void NavigationSystem::WriteToDisk(uint64_t key, const nav::NavMesh& mesh) {
    std::string error;
    // The order matters: the store is tried for every built mesh, even after a failure was
    // reported, and only the message is held to one.
    if (!disk_ || disk_->Store(key, mesh, error) || reportedUnwritable_) return;
    reportedUnwritable_ = true;
    world_.log().Write("navigation cache: cannot write to " + disk_->folder().string() + " (" +
                       error + "); the mesh is built at every start");
}

void NavigationSystem::Install(std::shared_ptr<const nav::NavMesh> mesh) {
    // The indices belong to the crowd destroyed on the next line; -1 marks an agent as being in no
    // crowd.
    for (NavAgent* a : agents_) a->crowdIndex_ = -1;
    runtime_.reset();
    openGroups_ = 0;
    if (mesh) {
        runtime_ = nav::MakeRuntime(std::move(mesh));
        if (!runtime_) world_.log().Write("navigation: the library could not set up its queries");
    }
    if (!runtime_) return;
    // Comes before the agents join, so the new crowd already has the links that are open now.
    UpdateLinkFilter();
    for (NavAgent* a : agents_) AddToCrowd(*a);
}

void NavigationSystem::UpdateLinkFilter() {
    unsigned open = 0;
    // Groups past the limit have no bit, and the shift below must stay within it.
    const size_t n = std::min(groups_.size(), static_cast<size_t>(nav::kMaxLinkGroups));
    for (size_t i = 0; i < n; ++i) {
        SceneObject* h = groups_[i].get();
        if (h && h->activeInHierarchy()) open |= 1u << i;
    }
    if (open == openGroups_) return;
    openGroups_ = open;
    // Agents standing at the end of a path that fell short plan again: a link may now reach.
    for (NavAgent* a : agents_) a->holding_ = false;
    // Group i sits in bit i + 1. With groups 0 and 2 open, open is 5 and the shifted value 10,
    // which is bits 1 and 3.
    const auto flags = static_cast<unsigned short>(nav::kGroundFlag | (open << 1));
    // CalculatePath uses this filter and the crowd its own filter 0; both get the same flags, or a
    // computed path could cross a link the agents refuse.
    runtime_->current.setIncludeFlags(flags);
    runtime_->crowd->getEditableFilter(0)->setIncludeFlags(flags);
}

void NavigationSystem::BeforeUpdate() {
    if (!EnsureMesh()) {
        // Reported once per load, and only when there is an agent to miss the mesh.
        if (!agents_.empty() && !reportedNoMesh_) {
            reportedNoMesh_ = true;
            world_.log().Write("NavAgent on " + agents_.front()->object().name() +
                               ": the scene has no navigation mesh to walk on");
        }
        return;
    }
    StepAgents(world_.time().deltaTime);
}

void NavigationSystem::StepAgents(float dt) {
    if (!runtime_) return;
    // Before the destinations are applied, so paths asked for in this step see the links as they
    // are now.
    UpdateLinkFilter();
    for (NavAgent* a : agents_) {
        // An agent that found no place in the crowd tries again at every step.
        if (a->crowdIndex_ < 0 && !AddToCrowd(*a)) continue;
        FollowObject(*a);
        SyncParameters(*a);
        ApplyDestination(*a);
    }
    // Time standing still (a pause, a caught player) leaves everyone where they are.
    if (dt <= 0) return;
    runtime_->crowd->update(dt, nullptr);
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ >= 0) TakeResult(*a, dt);
    }
}

bool NavigationSystem::SamplePosition(const Vec3& source, float maxDistance, Vec3& hit) {
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0) || !EnsureMesh()) return false;
    const Vec3 extents(maxDistance);
    dtPolyRef ref = 0;
    float nearest[3];
    dtStatus s = runtime_->query->findNearestPoly(nav::Ptr(source), nav::Ptr(extents),
                                                  &runtime_->allAreas, &ref, nearest);
    // A search that finds nothing still counts as a success and leaves the reference at 0.
    if (dtStatusFailed(s) || !ref) return false;
    Vec3 p = nav::ToVec3(nearest);
    // The search covers a box, whose corners lie farther off than maxDistance. With a distance of
    // 1, a point 0.9 away along both x and z is in the box but about 1.27 away, and is refused.
    // `hit` is untouched on failure.
    if (glm::distance(p, source) > maxDistance) return false;
    hit = p;
    return true;
}

// True also for a path that falls short of `to`, so a caller who must arrive has to compare the
// last corner. On failure `corners` is left empty.
bool NavigationSystem::CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
    corners.clear();
    if (!EnsureMesh()) return false;
    dtNavMeshQuery& q = *runtime_->query;
    const dtQueryFilter& f = runtime_->current;
    const Vec3 extents(4.0f);
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    // Both ends are moved onto the mesh, from up to 4 metres away along each axis. The references
    // start at 0, so an end with nothing near is caught below.
    q.findNearestPoly(nav::Ptr(from), nav::Ptr(extents), &f, &startRef, start);
    q.findNearestPoly(nav::Ptr(to), nav::Ptr(extents), &f, &endRef, end);
    if (!startRef || !endRef) return false;
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(q.findPath(startRef, endRef, start, end, &f, path, &count, kMaxPathPolys)) ||
        count == 0) {
        return false;
    }
    // An unreachable end: the path stops at the nearest point of the last polygon reached.
    if (path[count - 1] != endRef) q.closestPointOnPoly(path[count - 1], end, end, nullptr);
    float points[kMaxPathPolys * 3];
    int n = 0;
    q.findStraightPath(start, end, path, count, points, nullptr, nullptr, &n, kMaxPathPolys);
    for (int i = 0; i < n; ++i)
        corners.push_back(nav::ToVec3(points + static_cast<ptrdiff_t>(i) * 3));
    return !corners.empty();
}

}  // namespace platform
