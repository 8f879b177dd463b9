#include "content/levels/LevelBuilders.h"
#include "levels/Level14_CutScene1.h"

namespace content {

void BuildLevel07(level::LevelSet& set) {
    set.Scenario<Level14_CutScene1>();
}

}  // namespace content
