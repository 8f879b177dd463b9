#pragma once

#include <cstdint>
#include <vector>

#include "platform/look/Material.h"

namespace platform::window {

// One surface's pattern as a square of grey levels, `size` texels a side (a power of two up to
// 256), tiling seamlessly in both directions, with a mean near 204 (0.8): the shader scales it
// so that its mean leaves the tint as it is.
std::vector<uint8_t> MakeSurfacePattern(Surface surface, int size);

// Every surface's pattern, one after the other in the order of `Surface`, made in parallel.
std::vector<uint8_t> MakeAllSurfacePatterns(int size);

}  // namespace platform::window
