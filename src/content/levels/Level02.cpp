#include "content/levels/LevelBuilders.h"
#include "levels/Level2_CutScene1.h"

namespace content {

void BuildLevel02(level::LevelSet& set) {
    set.Scenario<Level2_CutScene1>();
    // The items its paid hints point at come with the level.
    set.Hints({}, {"Wait until he wanders off, then open the door he guards. Grab the water gun "
                   "and soak him!"});
}

}  // namespace content
