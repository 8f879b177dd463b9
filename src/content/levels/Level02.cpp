#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level2_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel02(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level2_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // The items its paid hints point at come with the level.
    GiveLevelHints(world, refs, 2, {},
                   {"Wait until he wanders off, then open the door he guards. Grab the water gun "
                    "and soak him!"});
}

}  // namespace content
