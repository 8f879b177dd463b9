#pragma once

#include <vector>

#include "platform/World.h"

namespace platform::Navigation {

// The nearest point of the mesh within `maxDistance` of `source`, over all areas.
// False (and `hit` untouched) when there is none.
bool SamplePosition(World& world, const Vec3& source, float maxDistance, Vec3& hit);

// The corner points of the straight path from `from` to `to`, both ends included. When `to`
// cannot be reached the path ends at the nearest reachable point. False without a path.
bool CalculatePath(World& world, const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

}  // namespace platform::Navigation
