#include "app/PathFinder.h"

#include "platform/Navigation.h"

namespace app {

bool FindPath(platform::World& world, const platform::Vec3& from, const platform::Vec3& to,
              std::vector<platform::Vec3>& corners) {
    if (!platform::Navigation::CalculatePath(world, from, to, corners)) return false;
    // Items lie on tables and shelves, off the walkable mesh: the last stretch from the nearest
    // reachable point goes straight at the object itself.
    const platform::Vec3& last = corners.back();
    if (glm::length(platform::Vec2(last.x - to.x, last.z - to.z)) > 0.3f) corners.push_back(to);
    return true;
}

}  // namespace app
