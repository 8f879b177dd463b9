#include "content/levels/LevelBuilders.h"
#include "levels/Level6_CutScene1.h"

namespace content {

void BuildLevel06(level::LevelSet& set) {
    set.Scenario<Level6_CutScene1>();
    // The items its paid hints point at come with the level.
    set.Hints(
        {}, {"Find the oil pump.", "Pour the oil in the marked spot, hide, then take the apple."});
}

}  // namespace content
