#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/nav/NavMeshChecks.h"
#include "platform/nav/NavPacking.h"

// Packed meshes read back from disk. The library trusts the bytes it is given and would read
// past its arrays on a damaged one, so every count and index is checked against the size first,
// and then every number (NavMeshNumbers.cpp).

namespace platform::nav {

using checks::Sections;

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

}  // namespace

namespace checks {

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

}  // namespace checks

namespace {

// How the packed tiles lie: a grid inside the house of a few tiles a side, each of a size.
bool CheckTiling(const PackedTiling& p, const NavBounds& within, const NavBuildSettings& settings,
                 std::string& error) {
    const Vec3 span = within.max - within.min + Vec3(2 * (settings.agentHeight + 1));
    const bool ok = p.tilesX >= 1 && p.tilesX <= kMaxTilesPerSide && p.tilesZ >= 1 &&
                    p.tilesZ <= kMaxTilesPerSide && p.tileCount >= 1 &&
                    p.tileCount <= p.tilesX * p.tilesZ && std::isfinite(p.orig[0]) &&
                    std::isfinite(p.orig[1]) && std::isfinite(p.orig[2]) && p.tileWidth > 0 &&
                    p.tileWidth * static_cast<float>(p.tilesX) <= span.x && p.tileDepth > 0 &&
                    p.tileDepth * static_cast<float>(p.tilesZ) <= span.z;
    if (!ok) error = "its tiles are not a grid of a few tiles inside the house";
    return ok;
}

// One tile, copied into the library's memory (aligned, so it can be checked in place) and
// checked whole.
unsigned char* ReadTile(std::span<const std::byte> bytes, const NavBuildSettings& settings,
                        const NavBounds& within, const NavTiling& tiling, std::string& error) {
    auto* copy = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
    if (!copy) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
    if (!CheckHeader(copy, bytes.size(), error) || !CheckSections(checks::Lay(copy), error) ||
        !checks::CheckNumbers(checks::Lay(copy), settings, within, tiling, error)) {
        dtFree(copy);
        return nullptr;
    }
    return copy;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::FromTileData(std::span<const std::byte> data,
                                               const NavBuildSettings& settings,
                                               const NavBounds& within, std::string& error) {
    PackedTiling packed;
    if (data.size() > static_cast<size_t>(1) << 30 || data.size() < sizeof packed) {
        error = "not the size of a navigation mesh";
        return nullptr;
    }
    std::memcpy(&packed, data.data(), sizeof packed);
    if (!CheckTiling(packed, within, settings, error)) return nullptr;
    NavTiling tiling;
    std::copy(packed.orig, packed.orig + 3, tiling.orig);
    tiling.tileWidth = packed.tileWidth;
    tiling.tileDepth = packed.tileDepth;
    tiling.tilesX = packed.tilesX;
    tiling.tilesZ = packed.tilesZ;

    std::vector<Tile> tiles;
    auto fail = [&](const std::string& why) {
        if (!why.empty()) error = why;
        for (Tile& t : tiles) dtFree(t.data);
        return nullptr;
    };
    std::vector<bool> taken(static_cast<size_t>(tiling.tilesX * tiling.tilesZ), false);
    size_t at = sizeof packed;
    for (int k = 0; k < packed.tileCount; ++k) {
        uint32_t size = 0;
        if (data.size() - at < sizeof size) return fail("a tile is cut short");
        std::memcpy(&size, data.data() + at, sizeof size);
        at += sizeof size;
        if (data.size() - at < size) return fail("a tile is cut short");
        unsigned char* tile = ReadTile(data.subspan(at, size), settings, within, tiling, error);
        if (!tile) return fail({});
        tiles.push_back({tile, static_cast<int>(size)});
        at += size;
        // Two tiles in one place: the library would refuse the second, or worse.
        const auto* h = reinterpret_cast<const dtMeshHeader*>(tile);
        auto place = taken.begin() + static_cast<long>(h->y) * tiling.tilesX + h->x;
        if (*place) return fail("two tiles lie in one place");
        *place = true;
    }
    if (at != data.size()) return fail("there is more after its last tile");
    return Adopt(std::move(tiles), tiling, settings, error);
}

}  // namespace platform::nav
