#pragma once

#include "platform/Math.h"

namespace platform {

// Corner `i` (0 to 7) of the box from `lo` to `hi`: bit 0 picks the high x, bit 1 the high y,
// bit 2 the high z.
inline Vec3 BoxCorner(const Vec3& lo, const Vec3& hi, int i) {
    return Vec3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
}

// The box's faces as corner numbers, each going round its face the same way seen from outside,
// in the order low x, high x, low y, high y, low z, high z.
inline constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

}  // namespace platform
