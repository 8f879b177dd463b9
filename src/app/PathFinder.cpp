#include "app/PathFinder.h"

#include "platform/Navigation.h"

namespace app {

bool FindPath(platform::World& world, const platform::Vec3& from, const platform::Vec3& to,
              std::vector<platform::Vec3>& corners) {
    return platform::Navigation::CalculatePath(world, from, to, corners);
}

}  // namespace app
