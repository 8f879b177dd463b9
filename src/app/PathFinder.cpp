#include "app/PathFinder.h"

namespace app {

bool FindPath(platform::World&, const platform::Vec3&, const platform::Vec3&,
              std::vector<platform::Vec3>&) {
    return false;
}

}  // namespace app
