#include "content/levels/LevelBuilders.h"
#include "levels/Level5_CutScene1.h"

namespace content {

void BuildLevel05(level::LevelSet& set) {
    set.Scenario<Level5_CutScene1>();
    // The items its paid hints point at come with the level.
    set.Hints(
        {}, {"It is dark in here. Find the torch first.", "Now find two batteries for the torch."});
}

}  // namespace content
