/*
 * Lets callers query the navigation mesh through a World alone: both functions look up its
 * NavigationSystem and hand arguments and result straight through.
 */
#include "platform/nav/NavQueries.h"

#include "platform/nav/NavigationSystem.h"

namespace platform::Navigation {

bool SamplePosition(World& world, const Vec3& source, float maxDistance, Vec3& hit) {
    return world.System<NavigationSystem>().SamplePosition(source, maxDistance, hit);
}

bool CalculatePath(World& world, const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
    return world.System<NavigationSystem>().CalculatePath(from, to, corners);
}

}  // namespace platform::Navigation
