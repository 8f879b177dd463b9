#include "content/levels/LevelBuilders.h"
#include "levels/Level7_CutScene1.h"

namespace content {

void BuildLevel14(level::LevelSet& set) {
    set.Scenario<Level7_CutScene1>();
}

}  // namespace content
