#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level3_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel03(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level3_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // The items its paid hints point at come with the level.
    GiveLevelHints(
        world, refs, 3, {},
        {"Find the napkin first.", "Now take the water bottle and throw it at him. Aim well!"});
}

}  // namespace content
