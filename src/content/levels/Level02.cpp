#include "content/levels/LevelBuilders.h"
#include "levels/Level2_CutScene1.h"

namespace content {

void BuildLevel02(level::LevelSet& set) {
    set.Scenario<Level2_CutScene1>();
}

}  // namespace content
