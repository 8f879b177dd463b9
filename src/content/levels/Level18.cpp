/*
 * Level 18 adds its scenario and sets no fields on it.
 */
#include "content/levels/LevelBuilders.h"
#include "levels/Level18_CutScene1.h"

namespace content {

void BuildLevel18(level::LevelSet& set) {
    set.Scenario<Level18_CutScene1>();
}

}  // namespace content
