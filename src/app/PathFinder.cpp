#include "app/PathFinder.h"

#include "platform/Navigation.h"

namespace app {

bool FindPath(platform::World& world, const platform::Vec3& from, const platform::Vec3& to,
              std::vector<platform::Vec3>& corners) {
    // Things sit above the floor they are reached from (a panel on a wall, a key on a table):
    // aim at a point half a storey lower, or the floor above may be the nearest walkable one.
    platform::Vec3 floorUnder = to - platform::Vec3(0, 1.0f, 0);
    if (!platform::Navigation::CalculatePath(world, from, floorUnder, corners)) return false;
    // Items lie on tables and shelves, off the walkable mesh: the last stretch from the nearest
    // reachable point goes straight at the object itself.
    const platform::Vec3& last = corners.back();
    if (glm::length(platform::Vec2(last.x - to.x, last.z - to.z)) > 0.3f) corners.push_back(to);
    return true;
}

}  // namespace app
