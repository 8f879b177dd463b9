#include "content/levels/LevelBuilders.h"
#include "levels/Level6_CutScene1.h"

namespace content {

void BuildLevel06(level::LevelSet& set) {
    set.Scenario<Level6_CutScene1>();
}

}  // namespace content
