#include "content/levels/LevelBuilders.h"
#include "levels/Level4_CutScene1.h"

namespace content {

void BuildLevel04(level::LevelSet& set) {
    set.Scenario<Level4_CutScene1>();
}

}  // namespace content
