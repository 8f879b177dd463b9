#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level8.h"

namespace content {

using namespace platform;

void BuildLevel08(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level8>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // The items its paid hints point at come with the level.
    GiveLevelHints(world, refs, 8, {},
                   {"Pass the checkpoints, then take the apple from the fridge."});
}

}  // namespace content
