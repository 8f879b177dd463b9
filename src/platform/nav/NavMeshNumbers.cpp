#include <algorithm>
#include <cmath>

#include "platform/nav/NavMeshChecks.h"

// A tile's numbers: the library takes every one as it finds it, so a NaN or a corner a kilometre
// away would reach the crowd's arithmetic.

namespace platform::nav::checks {

namespace {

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

// A tile lies where its grid position says, a tile's width and depth from the grid's corner; the
// library finds the tile at a point by that arithmetic.
bool InItsPlace(const dtMeshHeader& h, const NavTiling& t) {
    if (h.x < 0 || h.x >= t.tilesX || h.y < 0 || h.y >= t.tilesZ || h.layer != 0) return false;
    const float x0 = t.orig[0] + static_cast<float>(h.x) * t.tileWidth;
    const float z0 = t.orig[2] + static_cast<float>(h.y) * t.tileDepth;
    auto near = [](float a, float b) {
        return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b));
    };
    return near(h.bmin[0], x0) && near(h.bmin[2], z0) && near(h.bmax[0], x0 + t.tileWidth) &&
           near(h.bmax[2], z0 + t.tileDepth);
}

// The header's own numbers: the walker and the grid it was built for, and where it lies.
bool CheckHeaderNumbers(const dtMeshHeader& h, const NavBuildSettings& settings, const Box& house,
                        const NavTiling& tiling, std::string& error) {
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
    if (!InItsPlace(h, tiling)) {
        error = "a tile does not lie where its place in the grid says";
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
        const float* a = s.verts + size_t(poly.verts[k]) * 3;
        const float* b = s.verts + size_t(poly.verts[(k + 1) % poly.vertCount]) * 3;
        const float* c = s.verts + size_t(poly.verts[(k + 2) % poly.vertCount]) * 3;
        const float turn = (b[0] - a[0]) * (c[2] - b[2]) - (b[2] - a[2]) * (c[0] - b[0]);
        left += turn > 1e-6f;
        right += turn < -1e-6f;
        area += a[0] * b[2] - b[0] * a[2];
    }
    return !(left && right) && std::abs(area) > 1e-6f;
}

}  // namespace

bool CheckNumbers(const Sections& s, const NavBuildSettings& settings, const NavBounds& within,
                  const NavTiling& tiling, std::string& error) {
    const dtMeshHeader& h = *s.header;
    const Vec3 reach(settings.agentHeight + kReach);
    const Box house{within.min - reach, within.max + reach};
    if (!CheckHeaderNumbers(h, settings, house, tiling, error)) return false;
    // Corners lie on the mesh's own grid, inside its box but for a cell's rounding.
    const Vec3 cell(settings.cellSize + settings.cellHeight);
    const Box tile{Vec3(h.bmin[0], h.bmin[1], h.bmin[2]) - cell,
                   Vec3(h.bmax[0], h.bmax[1], h.bmax[2]) + cell};
    for (int i = 0; i < h.vertCount; ++i) {
        if (!tile.Holds(s.verts + size_t(i) * 3)) {
            error = "corner " + std::to_string(i) + " is not a number inside the mesh's box";
            return false;
        }
    }
    for (int i = 0; i < h.detailVertCount; ++i) {
        if (!tile.Holds(s.detailVerts + size_t(i) * 3)) {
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

}  // namespace platform::nav::checks
