/*
 * Level 24 adds a scenario and plans no neighbour for it.
 */
#include "content/levels/LevelBuilders.h"
#include "levels/Level24_CutScene1.h"

namespace content {

void BuildLevel24(level::LevelSet& set) {
    set.Scenario<Level24_CutScene1>();
}

}  // namespace content
