#include "content/levels/LevelBuilders.h"
#include "levels/Level14_CutScene1.h"

namespace content {

void BuildLevel07(level::LevelSet& set) {
    set.Scenario<Level14_CutScene1>();
    // No paid hint belongs to this level, so it has no hint button to open the panel with.
    set.Hints({}, {"Carry the medicine to the glowing spot, then walk over to the apple juice."});
}

}  // namespace content
