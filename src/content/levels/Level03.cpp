#include "content/levels/LevelBuilders.h"
#include "levels/Level3_CutScene1.h"

namespace content {

void BuildLevel03(level::LevelSet& set) {
    set.Scenario<Level3_CutScene1>();
}

}  // namespace content
