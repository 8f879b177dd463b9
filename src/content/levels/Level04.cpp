#include "content/levels/LevelBuilders.h"
#include "levels/Level4_CutScene1.h"

namespace content {

void BuildLevel04(level::LevelSet& set) {
    set.Scenario<Level4_CutScene1>();
    // The save-point hint lights the scenario's trail and reads no element of the list, but
    // the list must not be empty for the hint button to show: the trail goes in with the level.
    set.Hints({},
              {"Take the map, walk into the light, then follow the footprints out of the house."});
}

}  // namespace content
