/*
 * Puts the level 13 scenario on the root and nothing more.
 */
#include "content/levels/LevelBuilders.h"
#include "levels/Level13_CutScene1.h"

namespace content {

void BuildLevel13(level::LevelSet& set) {
    set.Scenario<Level13_CutScene1>();
}

}  // namespace content
