#pragma once

#include <cstdint>

namespace platform::nav {

// The packed form of a mesh as the disk cache keeps it: this, then for each tile its size as a
// 32-bit number and the tile's bytes as the library lays them out.
struct PackedTiling {
    float orig[3];
    float tileWidth;
    float tileDepth;
    int32_t tilesX;
    int32_t tilesZ;
    int32_t tileCount;
};
static_assert(sizeof(PackedTiling) == 32);

}  // namespace platform::nav
