/*
 * Turns world-space triangles into one packed Detour tile and wraps it in a NavMesh. Build checks
 * the input, derives voxel settings, runs the Recast steps, gives the polygons the flags that
 * queries filter on, adds the links and packs the lot into one block of bytes. Adopt hands that
 * block to a dtNavMesh, which then owns it; meshes restored from stored bytes end in the same
 * step. Build's intermediate products belong to RecastStage and must outlive the packing, which
 * reads them through plain pointers.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace platform::nav {

namespace {

// Recast's intermediate products, freed together whatever step fails.
struct RecastStage {
    // Each pointer stays null until RunRecast reaches its step. The rcFree functions accept null,
    // so a stage abandoned halfway can still be destroyed.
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

// Converts metres to voxels. CheckInput must have passed: the bounds are read from vertices[0],
// and a valid triangle list guarantees there is one.
rcConfig MakeConfig(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    // Rounding goes against the walker, so the grid never promises more than the settings allow.
    // With the defaults, headroom is 1.8 / 0.05 = 36 voxels, climb 0.35 / 0.05 = 7, and radius
    // 0.35 / 0.125 = 2.8, rounded up to 3 cells or 0.375 m.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Areas count cells: at 0.125 m a cell, 64 cells are 1 square metre and 400 are 6.25. Changing
    // cellSize therefore changes which small regions are dropped or merged.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    // Detour refuses to pack polygons with more than DT_VERTS_PER_POLYGON corners, which is 6.
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = c.cs * 6;
    c.detailSampleMaxError = c.ch;
    rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// Walkable by slope whichever way a triangle is wound.
std::vector<unsigned char> MarkWalkable(const NavGeometry& g, float maxSlopeDeg) {
    // The upward part of a unit normal is the cosine of the slope. At 45 degrees the limit is
    // about 0.707: a flat floor gives 1 and passes, a 60 degree ramp gives 0.5 and does not.
    const float minUp = std::cos(glm::radians(maxSlopeDeg));
    std::vector<unsigned char> areas(g.triangleCount(), RC_NULL_AREA);
    for (int t = 0; t < g.triangleCount(); ++t) {
        const Vec3& a = g.vertices[g.triangles[static_cast<size_t>(t) * 3]];
        const Vec3& b = g.vertices[g.triangles[static_cast<size_t>(t) * 3 + 1]];
        const Vec3& c = g.vertices[g.triangles[static_cast<size_t>(t) * 3 + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // A triangle without area has no normal and stays unmarked, which also avoids dividing by
        // zero. Unmarked triangles are still rasterized, so walls and steep faces go on blocking
        // the walker.
        if (len > 0 && std::abs(n.y) / len > minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

// Guards the unchecked indexing in MarkWalkable and in Recast, so it has to run before MakeConfig
// and RunRecast.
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
    // The grid size is computed from the bounds of all vertices, so a single infinite or NaN
    // coordinate, even on an unused vertex, would spoil it.
    for (const Vec3& v : g.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a navigation-static vertex is not a finite number";
            return false;
        }
    }
    return true;
}

bool RunRecast(const NavGeometry& g, rcConfig& c, const NavBuildSettings& s, RecastStage& st,
               std::string& error) {
    rcContext ctx(false);
    st.solid = rcAllocHeightfield();
    if (!st.solid ||
        !rcCreateHeightfield(&ctx, *st.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        error = "out of memory for the voxel grid";
        return false;
    }
    std::vector<unsigned char> areas = MarkWalkable(g, s.maxSlope);
    if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                              g.triangles.data(), areas.data(), g.triangleCount(), *st.solid,
                              c.walkableClimb)) {
        error = "rasterizing the triangles failed";
        return false;
    }
    // The order matters: this filter makes low obstacles such as kerbs walkable again and would
    // undo the ledge filter if it ran after it. The last filter removes spans without enough
    // headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *st.solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *st.solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *st.solid);

    st.compact = rcAllocCompactHeightfield();
    // Each call needs the result of the one before it. Erosion comes before the regions are built,
    // so the finished outline already keeps the agent's radius from walls, and a query can treat
    // the walker as a point.
    if (!st.compact ||
        !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *st.solid,
                                   *st.compact) ||
        !rcErodeWalkableArea(&ctx, c.walkableRadius, *st.compact) ||
        !rcBuildDistanceField(&ctx, *st.compact) ||
        !rcBuildRegions(&ctx, *st.compact, 0, c.minRegionArea, c.mergeRegionArea)) {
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
    // Every step can succeed and still leave nothing, for example when a strip is so narrow that
    // erosion from both sides consumes it.
    if (st.polys->npolys == 0) {
        error = "nothing walkable in the navigation-static geometry";
        return false;
    }
    // Polygons store corner indices in 16 bits and dtCreateNavMeshData would refuse this count
    // anyway; testing here gives the caller the actual reason.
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

// Lays the links out as the parallel arrays Detour expects: six floats per link in verts, one
// entry in each of the others. Group 0 gets flag 2, group 14 gets 32768, and group 15 falls back
// to the ground flag. The id is the link's index in the input list.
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

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry,
                                        const std::vector<NavLinkInput>& links,
                                        const NavBuildSettings& settings, std::string& error) {
    if (!CheckInput(geometry, error)) return nullptr;
    rcConfig c = MakeConfig(geometry, settings);
    RecastStage st;
    if (!RunRecast(geometry, c, settings, st, error)) return nullptr;

    rcPolyMesh& pm = *st.polys;
    for (int i = 0; i < pm.npolys; ++i) {
        // The flag must be derived before the next line overwrites the area that Recast assigned.
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kGroundFlag : 0;
        pm.areas[i] = kGroundArea;
    }
    LinkArrays la = PackLinks(links);

    // Zeroed, so tile coordinates and layer stay 0. The pointers set below are only borrowed;
    // packing copies what they point to, and st and la can go when Build returns.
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
    p.offMeshConVerts = la.verts.data();
    p.offMeshConRad = la.radii.data();
    p.offMeshConFlags = la.flags.data();
    p.offMeshConAreas = la.areas.data();
    p.offMeshConDir = la.dirs.data();
    p.offMeshConUserID = la.ids.data();
    p.offMeshConCount = static_cast<int>(links.size());
    // These three are in metres, unlike the voxel counts of the same names in c.
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.maxClimb;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&p, &data, &dataSize)) {
        error = "packing the navigation mesh failed";
        return nullptr;
    }
    return Adopt(data, dataSize, settings, error);
}

std::unique_ptr<NavMesh> NavMesh::Adopt(unsigned char* data, int size,
                                        const NavBuildSettings& settings, std::string& error) {
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successful init makes the mesh responsible for freeing data. Until
    // then the block is still ours, hence the dtFree on failure.
    if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "setting up the navigation mesh failed";
        return nullptr;
    }
    // The const reference is needed because only the const overload of getTile is public.
    const dtNavMesh& detour = *mesh->mesh_;
    const dtMeshHeader& header = *detour.getTile(0)->header;
    mesh->settings_ = settings;
    // Detour stores each link it accepted as an extra polygon after the ground ones, so 120
    // polygons with 4 links mean 116 of ground.
    mesh->polygons_ = header.polyCount - header.offMeshConCount;
    mesh->links_ = header.offMeshConCount;
    return mesh;
}

// The span looks straight into the tile's memory and is valid only as long as this NavMesh lives.
std::span<const std::byte> NavMesh::tileData() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    return {reinterpret_cast<const std::byte*>(tile->data), static_cast<size_t>(tile->dataSize)};
}

// Also frees the tile bytes, which the mesh has owned since Adopt.
NavMesh::~NavMesh() {
    dtFreeNavMesh(mesh_);
}

}  // namespace platform::nav
