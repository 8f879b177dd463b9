/*
 * Sets up level 21 with its scenario and nothing around it.
 */
#include "levels/Level21.h"
#include "content/levels/LevelBuilders.h"

namespace content {

void BuildLevel21(level::LevelSet& set) {
    set.Scenario<Level21>();
}

}  // namespace content
