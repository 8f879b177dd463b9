/*
 * Builds level 25 by adding its scenario to the root only.
 */
#include "levels/Level25.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel25(level::LevelSet& set) {
    set.Scenario<Level25>();
}

}  // namespace content
