#pragma once

#include <vector>

#include "platform/World.h"

namespace app {

// A walkable path's corners from `from` to `to` on the scene's navigation mesh; false where the
// scene has none, and the caller walks straight.
bool FindPath(platform::World& world, const platform::Vec3& from, const platform::Vec3& to,
              std::vector<platform::Vec3>& corners);

}  // namespace app
