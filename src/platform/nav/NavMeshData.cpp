#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

#include "platform/nav/NavMesh.h"

// Packed meshes read back from disk. The library trusts the bytes it is given and would read
// past its arrays on a damaged one, so every count and index is checked against the size first;
// and it takes every number as it finds it, so a NaN or a corner a kilometre away would reach
// the crowd's arithmetic: every float is checked as well.

namespace platform::nav {

namespace {

// The sections of a packed mesh in the order and alignment the library lays them out.
size_t PackedSize(const dtMeshHeader& h) {
    auto section = [](size_t item, int count) {
        return static_cast<size_t>(dtAlign4(static_cast<int>(item * static_cast<size_t>(count))));
    };
    return section(sizeof(dtMeshHeader), 1) + section(sizeof(float) * 3, h.vertCount) +
           section(sizeof(dtPoly), h.polyCount) + section(sizeof(dtLink), h.maxLinkCount) +
           section(sizeof(dtPolyDetail), h.detailMeshCount) +
           section(sizeof(float) * 3, h.detailVertCount) + section(4, h.detailTriCount) +
           section(sizeof(dtBVNode), h.bvNodeCount) +
           section(sizeof(dtOffMeshConnection), h.offMeshConCount);
}

bool CheckHeader(const unsigned char* data, size_t size, std::string& error) {
    if (size < sizeof(dtMeshHeader)) {
        error = "shorter than a mesh header";
        return false;
    }
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        error = "not a navigation mesh of this library version";
        return false;
    }
    // Bounds keep the size sum below from overflowing.
    constexpr int kMaxCount = 1 << 24;
    for (int n : {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                  h.detailTriCount, h.bvNodeCount, h.offMeshConCount}) {
        if (n < 0 || n > kMaxCount) {
            error = "a count in the mesh header is out of range";
            return false;
        }
    }
    // Links come after the ground polygons and have no detail mesh; an empty link pool would
    // make the library write before its start.
    if (h.polyCount == 0 || h.maxLinkCount == 0 ||
        h.offMeshBase != h.polyCount - h.offMeshConCount || h.offMeshBase < 0 ||
        h.detailMeshCount != h.offMeshBase) {
        error = "the mesh header's counts do not agree with each other";
        return false;
    }
    if (PackedSize(h) != size) {
        error = "the size does not match the mesh header";
        return false;
    }
    return true;
}

// Views of the sections, taken only once the header has been found consistent.
struct Sections {
    const dtMeshHeader* header;
    const float* verts;
    const dtPoly* polys;
    const dtPolyDetail* details;
    const float* detailVerts;
    const unsigned char* detailTris;
    const dtBVNode* nodes;
    const dtOffMeshConnection* links;
};

Sections Lay(const unsigned char* data) {
    const auto* h = reinterpret_cast<const dtMeshHeader*>(data);
    const unsigned char* p = data + dtAlign4(sizeof(dtMeshHeader));
    auto take = [&p](size_t bytes) {
        const unsigned char* at = p;
        p += dtAlign4(static_cast<int>(bytes));
        return at;
    };
    Sections s{h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    s.verts = reinterpret_cast<const float*>(take(sizeof(float) * 3 * h->vertCount));
    s.polys = reinterpret_cast<const dtPoly*>(take(sizeof(dtPoly) * h->polyCount));
    take(sizeof(dtLink) * h->maxLinkCount);
    s.details =
        reinterpret_cast<const dtPolyDetail*>(take(sizeof(dtPolyDetail) * h->detailMeshCount));
    s.detailVerts = reinterpret_cast<const float*>(take(sizeof(float) * 3 * h->detailVertCount));
    s.detailTris = take(size_t(4) * h->detailTriCount);
    s.nodes = reinterpret_cast<const dtBVNode*>(take(sizeof(dtBVNode) * h->bvNodeCount));
    s.links = reinterpret_cast<const dtOffMeshConnection*>(
        take(sizeof(dtOffMeshConnection) * h->offMeshConCount));
    return s;
}

bool CheckPolygon(const Sections& s, int i) {
    const dtMeshHeader& h = *s.header;
    const dtPoly& poly = s.polys[i];
    const bool link = i >= h.offMeshBase;
    if (link != (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)) return false;
    if (poly.vertCount < (link ? 2 : 3) || poly.vertCount > DT_VERTS_PER_POLYGON) return false;
    for (int v = 0; v < poly.vertCount; ++v) {
        if (poly.verts[v] >= h.vertCount) return false;
        // A neighbour inside the mesh is its index plus one; the library follows it unchecked.
        const unsigned short nei = poly.neis[v];
        if (nei && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount) return false;
    }
    if (link) return true;
    const dtPolyDetail& d = s.details[i];
    // The library's height of a point on the polygon takes the nearest of its detail triangles'
    // edges, and follows a null corner when there is none.
    if (d.triCount == 0) return false;
    if (static_cast<long>(d.vertBase) + d.vertCount > h.detailVertCount ||
        static_cast<long>(d.triBase) + d.triCount > h.detailTriCount) {
        return false;
    }
    // A detail corner is one of the polygon's own, or one of its extra detail vertices. The
    // nearest point on a polygon from outside it is taken on the triangles' edges that lie on
    // the polygon's rim, so at least one must be marked so: every polygon has a rim.
    bool rim = false;
    for (int t = 0; t < d.triCount; ++t) {
        const unsigned char* tri = s.detailTris + static_cast<size_t>(d.triBase + t) * 4;
        for (int k = 0; k < 3; ++k) {
            if (tri[k] >= poly.vertCount + d.vertCount) return false;
            rim = rim || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
        }
    }
    return rim;
}

// Whether ground polygon `q` has the edge from `b` to `a`, the other side of an edge `a` to `b`
// of polygon `p`, and names `p` across it.
bool SharesEdge(const Sections& s, int q, int p, unsigned short a, unsigned short b) {
    const dtPoly& poly = s.polys[q];
    for (int k = 0; k < poly.vertCount; ++k) {
        if (poly.verts[k] == b && poly.verts[(k + 1) % poly.vertCount] == a &&
            poly.neis[k] == p + 1) {
            return true;
        }
    }
    return false;
}

// A walk across the mesh (a ray, a path's corners) goes from polygon to polygon by their
// neighbours and trusts that the way back is the same edge; on a mesh where it is not, a ray can
// go round in circles for ever.
bool CheckNeighbours(const Sections& s, int i) {
    const dtPoly& poly = s.polys[i];
    for (int v = 0; v < poly.vertCount; ++v) {
        const unsigned short nei = poly.neis[v];
        if (!nei || (nei & DT_EXT_LINK)) continue;
        const int q = nei - 1;
        if (q == i || q >= s.header->offMeshBase) return false;
        if (!SharesEdge(s, q, i, poly.verts[v], poly.verts[(v + 1) % poly.vertCount])) return false;
    }
    return true;
}

bool CheckSections(const Sections& s, std::string& error) {
    const dtMeshHeader& h = *s.header;
    for (int i = 0; i < h.polyCount; ++i) {
        if (!CheckPolygon(s, i)) {
            error = "polygon " + std::to_string(i) + " names corners or neighbours the mesh lacks";
            return false;
        }
    }
    for (int i = 0; i < h.offMeshBase; ++i) {
        if (!CheckNeighbours(s, i)) {
            error = "polygon " + std::to_string(i) + " and a neighbour disagree on their edge";
            return false;
        }
    }
    for (int i = 0; i < h.bvNodeCount; ++i) {
        // A leaf names its polygon; an inner node how many nodes to skip, as a negative number
        // (the most negative one would skip backwards once the library turns it round).
        const long long n = s.nodes[i].i;
        if (n >= 0 ? n >= h.polyCount : i - n > h.bvNodeCount) {
            error = "the bounding tree points outside the mesh";
            return false;
        }
    }
    for (int i = 0; i < h.offMeshConCount; ++i) {
        if (s.links[i].poly != h.offMeshBase + i) {
            error = "a link names the wrong polygon";
            return false;
        }
    }
    return true;
}

// How far past the geometry's box a mesh may reach: the library raises the top of its box by the
// walker's headroom, and a link may end a step beyond the last triangle.
constexpr float kReach = 1.0f;  // metres, beyond the agent's height

struct Box {
    Vec3 min, max;
    bool Holds(const float* p) const {
        for (int k = 0; k < 3; ++k) {
            // Written so that a NaN, which fails every comparison, is outside.
            if (!(p[k] >= min[k] && p[k] <= max[k])) return false;
        }
        return true;
    }
};

bool Near(float stored, float expected) {
    return std::abs(stored - expected) <= 1e-4f * std::max(1.0f, std::abs(expected));
}

// The header's own numbers: the walker and the grid it was built for, and where it lies.
bool CheckHeaderNumbers(const dtMeshHeader& h, const NavBuildSettings& settings, const Box& house,
                        std::string& error) {
    if (h.x != 0 || h.y != 0 || h.layer != 0) {
        error = "the mesh is placed as another tile than the only one";
        return false;
    }
    if (!Near(h.walkableHeight, settings.agentHeight) ||
        !Near(h.walkableRadius, settings.agentRadius) ||
        !Near(h.walkableClimb, settings.maxClimb) ||
        !Near(h.bvQuantFactor * settings.cellSize, 1.0f)) {
        error = "the mesh header's walker or grid is not the one it was built for";
        return false;
    }
    if (!house.Holds(h.bmin) || !house.Holds(h.bmax) || h.bmin[0] > h.bmax[0] ||
        h.bmin[1] > h.bmax[1] || h.bmin[2] > h.bmax[2]) {
        error = "the mesh's box is not a box inside the house";
        return false;
    }
    return true;
}

// Seen from above, every polygon turns one way at each corner (or goes straight on), and has an
// area: a ray crossing it leaves by one edge, further along than it came in.
bool Convex(const Sections& s, const dtPoly& poly) {
    int left = 0, right = 0;
    float area = 0;
    for (int k = 0; k < poly.vertCount; ++k) {
        const float* a = s.verts + poly.verts[k] * 3;
        const float* b = s.verts + poly.verts[(k + 1) % poly.vertCount] * 3;
        const float* c = s.verts + poly.verts[(k + 2) % poly.vertCount] * 3;
        const float turn = (b[0] - a[0]) * (c[2] - b[2]) - (b[2] - a[2]) * (c[0] - b[0]);
        left += turn > 1e-6f;
        right += turn < -1e-6f;
        area += a[0] * b[2] - b[0] * a[2];
    }
    return !(left && right) && std::abs(area) > 1e-6f;
}

bool CheckNumbers(const Sections& s, const NavBuildSettings& settings, const NavBounds& within,
                  std::string& error) {
    const dtMeshHeader& h = *s.header;
    const Vec3 reach(settings.agentHeight + kReach);
    const Box house{within.min - reach, within.max + reach};
    if (!CheckHeaderNumbers(h, settings, house, error)) return false;
    // Corners lie on the mesh's own grid, inside its box but for a cell's rounding.
    const Vec3 cell(settings.cellSize + settings.cellHeight);
    const Box tile{Vec3(h.bmin[0], h.bmin[1], h.bmin[2]) - cell,
                   Vec3(h.bmax[0], h.bmax[1], h.bmax[2]) + cell};
    for (int i = 0; i < h.vertCount; ++i) {
        if (!tile.Holds(s.verts + i * 3)) {
            error = "corner " + std::to_string(i) + " is not a number inside the mesh's box";
            return false;
        }
    }
    for (int i = 0; i < h.detailVertCount; ++i) {
        if (!tile.Holds(s.detailVerts + i * 3)) {
            error = "detail corner " + std::to_string(i) + " is not a number inside the mesh's box";
            return false;
        }
    }
    for (int i = 0; i < h.offMeshBase; ++i) {
        if (!Convex(s, s.polys[i])) {
            error = "polygon " + std::to_string(i) + " is not convex";
            return false;
        }
    }
    for (int i = 0; i < h.offMeshConCount; ++i) {
        const dtOffMeshConnection& link = s.links[i];
        if (!house.Holds(link.pos) || !house.Holds(link.pos + 3) ||
            !(link.rad >= 0 && link.rad <= kReach + settings.agentHeight)) {
            error = "link " + std::to_string(i) + " does not lie inside the house";
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::FromTileData(std::span<const std::byte> data,
                                               const NavBuildSettings& settings,
                                               const NavBounds& within, std::string& error) {
    if (data.size() > static_cast<size_t>(1) << 30) {
        error = "too large for a navigation mesh";
        return nullptr;
    }
    // The library keeps the bytes and frees them with its own allocator; aligned, they can be
    // checked in place.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    if (!copy) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    if (!data.empty()) std::memcpy(copy, data.data(), data.size());
    if (!CheckHeader(copy, data.size(), error) || !CheckSections(Lay(copy), error) ||
        !CheckNumbers(Lay(copy), settings, within, error)) {
        dtFree(copy);
        return nullptr;
    }
    return Adopt(copy, static_cast<int>(data.size()), settings, error);
}

}  // namespace platform::nav
