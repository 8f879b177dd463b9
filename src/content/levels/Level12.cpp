/*
 * Level 12 gets its scenario here and no content beyond it.
 */
#include "levels/Level12.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel12(level::LevelSet& set) {
    set.Scenario<Level12>();
}

}  // namespace content
