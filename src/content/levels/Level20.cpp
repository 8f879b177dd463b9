/*
 * Level 20 places no items or cut scenes, just its scenario.
 */
#include "content/levels/LevelBuilders.h"
#include "levels/Level20_CutScene1.h"

namespace content {

void BuildLevel20(level::LevelSet& set) {
    set.Scenario<Level20_CutScene1>();
}

}  // namespace content
