#include "content/levels/LevelBuilders.h"
#include "levels/Level5_CutScene1.h"

namespace content {

void BuildLevel05(level::LevelSet& set) {
    set.Scenario<Level5_CutScene1>();
}

}  // namespace content
