#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/nav/NavGeometry.h"

class dtNavMesh;

namespace platform::nav {

// Polygon flags: ground is always walkable; each link group has a bit of its own that the
// query filter lets through only while the group's holder is active.
constexpr unsigned short kGroundFlag = 1;
constexpr int kMaxLinkGroups = 15;
constexpr unsigned short LinkGroupFlag(int group) {
    return static_cast<unsigned short>(1u << (1 + group));
}
constexpr unsigned char kGroundArea = 0;
constexpr unsigned char kLinkArea = 1;

// How a mesh is cut into tiles: a grid of tilesX by tilesY squares from `orig`, each built on a
// thread of its own and joined to its neighbours along their shared edges.
struct NavTiling {
    float orig[3] = {0, 0, 0};  // metres: the corner of the first tile, lowest x, y and z
    float tileWidth = 0;        // metres along x [> 0]
    float tileDepth = 0;        // metres along z [> 0]
    int32_t tilesX = 1;         // [1 .. kMaxTilesPerSide]
    int32_t tilesZ = 1;
};
inline constexpr int kMaxTilesPerSide = 4;

// A navigation mesh built once from triangles and links; immutable afterwards, so one build
// can serve every load of the same scene.
class NavMesh {
  public:
    // Null, with the reason in `error`, when the input has nothing walkable or is malformed.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry,
                                          const std::vector<NavLinkInput>& links,
                                          const NavBuildSettings& settings, std::string& error);
    // A mesh from the packed bytes of an earlier build (its tileData()), checked for damage
    // first: every count and index, and every number, which must be finite and lie in `within`
    // (the box of the geometry the mesh was built from). Null, with the reason in `error`, for
    // bytes that do not make such a mesh.
    static std::unique_ptr<NavMesh> FromTileData(std::span<const std::byte> data,
                                                 const NavBuildSettings& settings,
                                                 const NavBounds& within, std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh& detour() const { return *mesh_; }
    const NavBuildSettings& settings() const { return settings_; }
    const NavTiling& tiling() const { return tiling_; }
    int polygonCount() const { return polygons_; }  // ground polygons, links left out
    int linkCount() const { return links_; }        // links whose start lies on the mesh's box
    // The mesh packed (its tiling, then each tile as the library keeps it), for storing and
    // loading again with FromTileData.
    std::vector<std::byte> tileData() const;

    // One tile's packed data, from the library's allocator.
    struct Tile {
        unsigned char* data = nullptr;
        int size = 0;
    };

  private:
    NavMesh() = default;
    // Takes over the tiles, which must come from the library's allocator, and frees them all on
    // failure.
    static std::unique_ptr<NavMesh> Adopt(std::vector<Tile> tiles, const NavTiling& tiling,
                                          const NavBuildSettings& settings, std::string& error);

    dtNavMesh* mesh_ = nullptr;
    NavBuildSettings settings_;
    NavTiling tiling_;
    int polygons_ = 0;
    int links_ = 0;
};

}  // namespace platform::nav
