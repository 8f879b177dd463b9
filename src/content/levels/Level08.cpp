#include "content/levels/LevelBuilders.h"
#include "levels/Level8.h"

namespace content {

void BuildLevel08(level::LevelSet& set) {
    set.Scenario<Level8>();
    // The items its paid hints point at come with the level.
    set.Hints({}, {"Pass the checkpoints, then take the apple from the fridge."});
}

}  // namespace content
