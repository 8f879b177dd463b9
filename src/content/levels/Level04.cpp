#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level4_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel04(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level4_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // The save-point hint lights the scenario's trail and reads no element of the list, but
    // the list must not be empty for the hint button to show: the trail goes in with the level.
    GiveLevelHints(
        world, refs, 4, {},
        {"Take the map, walk into the light, then follow the footprints out of the house."});
}

}  // namespace content
