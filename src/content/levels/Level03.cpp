#include "content/levels/LevelBuilders.h"
#include "levels/Level3_CutScene1.h"

namespace content {

void BuildLevel03(level::LevelSet& set) {
    set.Scenario<Level3_CutScene1>();
    // The items its paid hints point at come with the level.
    set.Hints(
        {}, {"Find the napkin first.", "Now take the water bottle and throw it at him. Aim well!"});
}

}  // namespace content
