/*
 * Builds level 17 as a bare scenario with no placed content.
 */
#include "levels/Level17.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel17(level::LevelSet& set) {
    set.Scenario<Level17>();
}

}  // namespace content
