#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

#include "platform/nav/NavMesh.h"

// Building a mesh from the scene's triangles: Recast's steps, once per tile.

namespace platform::nav {

namespace {

// Recast's intermediate products, freed together whatever step fails.
struct RecastStage {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastStage() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = c.cs * 6;
    c.detailSampleMaxError = c.ch;
    rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// Walkable by slope whichever way a triangle is wound.
std::vector<unsigned char> MarkWalkable(const NavGeometry& g, float maxSlopeDeg) {
    const float minUp = std::cos(glm::radians(maxSlopeDeg));
    std::vector<unsigned char> areas(g.triangleCount(), RC_NULL_AREA);
    for (int t = 0; t < g.triangleCount(); ++t) {
        const Vec3& a = g.vertices[g.triangles[static_cast<size_t>(t) * 3]];
        const Vec3& b = g.vertices[g.triangles[static_cast<size_t>(t) * 3 + 1]];
        const Vec3& c = g.vertices[g.triangles[static_cast<size_t>(t) * 3 + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        if (len > 0 && std::abs(n.y) / len > minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

bool CheckInput(const NavGeometry& g, std::string& error) {
    if (g.triangles.empty()) {
        error = "no navigation-static triangles in the scene";
        return false;
    }
    if (g.triangles.size() % 3 != 0) {
        error = "triangle index list is not a multiple of three";
        return false;
    }
    const int n = static_cast<int>(g.vertices.size());
    for (int i : g.triangles) {
        if (i < 0 || i >= n) {
            error = "triangle index " + std::to_string(i) + " outside the " + std::to_string(n) +
                    " vertices";
            return false;
        }
    }
    for (const Vec3& v : g.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a navigation-static vertex is not a finite number";
            return false;
        }
    }
    return true;
}

bool RunRecast(const NavGeometry& g, const std::vector<unsigned char>& areas, rcConfig& c,
               RecastStage& st, std::string& error) {
    rcContext ctx(false);
    st.solid = rcAllocHeightfield();
    if (!st.solid ||
        !rcCreateHeightfield(&ctx, *st.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        error = "out of memory for the voxel grid";
        return false;
    }
    // Every triangle goes to every tile: the library leaves out what lies outside the tile.
    if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                              g.triangles.data(), areas.data(), g.triangleCount(), *st.solid,
                              c.walkableClimb)) {
        error = "rasterizing the triangles failed";
        return false;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *st.solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *st.solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *st.solid);

    st.compact = rcAllocCompactHeightfield();
    if (!st.compact ||
        !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *st.solid,
                                   *st.compact) ||
        !rcErodeWalkableArea(&ctx, c.walkableRadius, *st.compact) ||
        !rcBuildDistanceField(&ctx, *st.compact) ||
        !rcBuildRegions(&ctx, *st.compact, c.borderSize, c.minRegionArea, c.mergeRegionArea)) {
        error = "building the walkable regions failed";
        return false;
    }
    st.contours = rcAllocContourSet();
    st.polys = rcAllocPolyMesh();
    st.detail = rcAllocPolyMeshDetail();
    if (!st.contours || !st.polys || !st.detail ||
        !rcBuildContours(&ctx, *st.compact, c.maxSimplificationError, c.maxEdgeLen, *st.contours) ||
        !rcBuildPolyMesh(&ctx, *st.contours, c.maxVertsPerPoly, *st.polys) ||
        !rcBuildPolyMeshDetail(&ctx, *st.polys, *st.compact, c.detailSampleDist,
                               c.detailSampleMaxError, *st.detail)) {
        error = "building the mesh polygons failed";
        return false;
    }
    if (st.polys->nverts >= 0xffff) {
        error = "too many mesh vertices for one tile";
        return false;
    }
    return true;
}

struct LinkArrays {
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> dirs;
    std::vector<unsigned int> ids;
};

LinkArrays PackLinks(const std::vector<NavLinkInput>& links) {
    LinkArrays a;
    for (size_t i = 0; i < links.size(); ++i) {
        const NavLinkInput& l = links[i];
        a.verts.insert(a.verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        a.radii.push_back(l.radius);
        // Groups past the flag bits cannot be switched; they stay open (reported by the caller).
        a.flags.push_back(l.group < kMaxLinkGroups ? LinkGroupFlag(l.group) : kGroundFlag);
        a.areas.push_back(kLinkArea);
        a.dirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        a.ids.push_back(static_cast<unsigned int>(i));
    }
    return a;
}

// A grid this many cells or more a side (32 m) is cut in two along it: a house with its garden
// is built on four threads, a room is too small to gain from more than one.
constexpr int kCellsToCut = 256;

NavTiling TilingOf(const rcConfig& whole) {
    NavTiling t;
    std::copy(whole.bmin, whole.bmin + 3, t.orig);
    t.tilesX = whole.width >= kCellsToCut ? 2 : 1;
    t.tilesZ = whole.height >= kCellsToCut ? 2 : 1;
    // Whole cells a tile, rounded up so the tiles cover the grid.
    const int cellsX = (whole.width + t.tilesX - 1) / t.tilesX;
    const int cellsZ = (whole.height + t.tilesZ - 1) / t.tilesZ;
    t.tileWidth = static_cast<float>(cellsX) * whole.cs;
    t.tileDepth = static_cast<float>(cellsZ) * whole.cs;
    return t;
}

// One tile's grid: the tile and a border round it as wide as the walker plus a margin, so the
// walls beyond its edge keep the walker away from them as they would in one whole grid.
rcConfig TileConfig(const rcConfig& whole, const NavTiling& t, int x, int z) {
    rcConfig c = whole;
    c.borderSize = c.walkableRadius + 3;
    const float border = static_cast<float>(c.borderSize) * c.cs;
    c.width = static_cast<int>(std::lround(t.tileWidth / c.cs)) + 2 * c.borderSize;
    c.height = static_cast<int>(std::lround(t.tileDepth / c.cs)) + 2 * c.borderSize;
    c.bmin[0] = t.orig[0] + static_cast<float>(x) * t.tileWidth - border;
    c.bmin[2] = t.orig[2] + static_cast<float>(z) * t.tileDepth - border;
    c.bmax[0] = t.orig[0] + static_cast<float>(x + 1) * t.tileWidth + border;
    c.bmax[2] = t.orig[2] + static_cast<float>(z + 1) * t.tileDepth + border;
    return c;
}

struct TileJob {
    int x = 0, z = 0;
    NavMesh::Tile tile;  // none when nothing in the tile can be walked on
    std::string error;
};

void PackTile(RecastStage& st, const rcConfig& c, const LinkArrays& links,
              const NavBuildSettings& settings, TileJob& job) {
    rcPolyMesh& pm = *st.polys;
    for (int i = 0; i < pm.npolys; ++i) {
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kGroundFlag : 0;
        pm.areas[i] = kGroundArea;
    }
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = st.detail->meshes;
    p.detailVerts = st.detail->verts;
    p.detailVertsCount = st.detail->nverts;
    p.detailTris = st.detail->tris;
    p.detailTriCount = st.detail->ntris;
    // Every link goes to every tile; each keeps those that start on it.
    p.offMeshConVerts = links.verts.data();
    p.offMeshConRad = links.radii.data();
    p.offMeshConFlags = links.flags.data();
    p.offMeshConAreas = links.areas.data();
    p.offMeshConDir = links.dirs.data();
    p.offMeshConUserID = links.ids.data();
    p.offMeshConCount = static_cast<int>(links.ids.size());
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.maxClimb;
    p.tileX = job.x;
    p.tileY = job.z;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &job.tile.data, &job.tile.size)) {
        job.error = "packing the navigation mesh failed";
    }
}

void BuildTile(const NavGeometry& g, const std::vector<unsigned char>& areas,
               const LinkArrays& links, const NavBuildSettings& settings, const rcConfig& whole,
               const NavTiling& tiling, TileJob& job) {
    rcConfig c = TileConfig(whole, tiling, job.x, job.z);
    RecastStage st;
    if (!RunRecast(g, areas, c, st, job.error)) return;
    if (st.polys->npolys == 0) return;  // a corner of the garden wall, say
    PackTile(st, c, links, settings, job);
}

}  // namespace

// The tiles are built side by side, each on a thread of its own: a first start without a stored
// mesh spends most of its time here.
std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry,
                                        const std::vector<NavLinkInput>& links,
                                        const NavBuildSettings& settings, std::string& error) {
    if (!CheckInput(geometry, error)) return nullptr;
    const rcConfig whole = MakeConfig(geometry, settings);
    const NavTiling tiling = TilingOf(whole);
    const std::vector<unsigned char> areas = MarkWalkable(geometry, settings.maxSlope);
    const LinkArrays packedLinks = PackLinks(links);
    std::vector<TileJob> jobs;
    for (int z = 0; z < tiling.tilesZ; ++z) {
        for (int x = 0; x < tiling.tilesX; ++x) jobs.push_back({x, z, {}, {}});
    }
    auto build = [&](TileJob& job) {
        BuildTile(geometry, areas, packedLinks, settings, whole, tiling, job);
    };
    std::vector<std::thread> workers;
    for (size_t i = 1; i < jobs.size(); ++i) workers.emplace_back(build, std::ref(jobs[i]));
    build(jobs[0]);
    for (std::thread& w : workers) w.join();
#ifdef __GLIBC__
    // Each thread's scratch came from a heap of its own, which the C library would otherwise keep
    // for the rest of the run: megabytes the game never uses again.
    ::malloc_trim(0);
#endif

    std::vector<Tile> tiles;
    for (TileJob& job : jobs) {
        if (job.error.empty() && job.tile.data) tiles.push_back(job.tile);
        if (!job.error.empty() && error.empty()) error = job.error;
    }
    if (error.empty() && tiles.empty())
        error = "nothing walkable in the navigation-static geometry";
    if (!error.empty()) {
        for (Tile& t : tiles) dtFree(t.data);
        return nullptr;
    }
    return Adopt(std::move(tiles), tiling, settings, error);
}

}  // namespace platform::nav
