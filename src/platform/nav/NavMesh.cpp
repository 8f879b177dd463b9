/*
 * Turns finished tiles into a live Detour mesh and packs such a mesh back into bytes. Adopt sizes
 * the mesh from the tiling and the tile headers, then hands over the tiles one by one, counting
 * polygons and links on the way. tileData reads the same tiles back out of Detour, so the mesh
 * keeps no second copy of them.
 */
#include "platform/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cstring>

#include "platform/nav/NavPacking.h"

namespace platform::nav {

std::unique_ptr<NavMesh> NavMesh::Adopt(std::vector<Tile> tiles, const NavTiling& tiling,
                                        const NavBuildSettings& settings, std::string& error) {
    auto freeFrom = [&](size_t first) {
        for (size_t i = first; i < tiles.size(); ++i) dtFree(tiles[i].data);
    };
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->mesh_ = dtAllocNavMesh();
    dtNavMeshParams params{};
    std::copy(tiling.orig, tiling.orig + 3, params.orig);
    params.tileWidth = tiling.tileWidth;
    params.tileHeight = tiling.tileDepth;
    params.maxTiles = tiling.tilesX * tiling.tilesZ;
    // Detour needs the largest polygon count of a single tile up front; starting at 1 keeps it
    // positive even with no tiles.
    params.maxPolys = 1;
    for (const Tile& t : tiles) {
        const auto* h = reinterpret_cast<const dtMeshHeader*>(t.data);
        params.maxPolys = std::max(params.maxPolys, h->polyCount);
    }
    if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(&params))) {
        freeFrom(0);
        error = "setting up the navigation mesh failed";
        return nullptr;
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto* h = reinterpret_cast<const dtMeshHeader*>(tiles[i].data);
        // A header's polyCount includes its off-mesh links: 40 with 3 links adds 37 ground
        // polygons.
        mesh->polygons_ += h->polyCount - h->offMeshConCount;
        mesh->links_ += h->offMeshConCount;
        if (dtStatusFailed(mesh->mesh_->addTile(tiles[i].data, tiles[i].size, DT_TILE_FREE_DATA, 0,
                                                nullptr))) {
            // Tiles before i already belong to the mesh, which frees them when it is destroyed
            // here; tile i was refused, so it is still ours. Freeing from 0 would free the earlier
            // ones twice.
            freeFrom(i);
            error = "setting up the navigation mesh's tiles failed";
            return nullptr;
        }
    }
    mesh->settings_ = settings;
    mesh->tiling_ = tiling;
    return mesh;
}

std::vector<std::byte> NavMesh::tileData() const {
    const dtNavMesh& detour = *mesh_;
    PackedTiling packed{};
    std::copy(tiling_.orig, tiling_.orig + 3, packed.orig);
    packed.tileWidth = tiling_.tileWidth;
    packed.tileDepth = tiling_.tileDepth;
    packed.tilesX = tiling_.tilesX;
    packed.tilesZ = tiling_.tilesZ;
    std::vector<const dtMeshTile*> tiles;
    for (int i = 0; i < detour.getMaxTiles(); ++i) {
        const dtMeshTile* tile = detour.getTile(i);
        // A slot without a header holds no tile, as where nothing was walkable.
        if (tile && tile->header) tiles.push_back(tile);
    }
    packed.tileCount = static_cast<int32_t>(tiles.size());
    std::vector<std::byte> out(sizeof packed);
    std::memcpy(out.data(), &packed, sizeof packed);
    for (const dtMeshTile* tile : tiles) {
        const auto size = static_cast<uint32_t>(tile->dataSize);
        // An offset, since the resize may move the buffer.
        const size_t at = out.size();
        out.resize(at + sizeof size + size);
        std::memcpy(out.data() + at, &size, sizeof size);
        std::memcpy(out.data() + at + sizeof size, tile->data, size);
    }
    return out;
}

NavMesh::~NavMesh() {
    dtFreeNavMesh(mesh_);
}

}  // namespace platform::nav
