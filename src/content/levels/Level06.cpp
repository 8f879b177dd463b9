#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level6_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel06(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level6_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // The items its paid hints point at come with the level.
    GiveLevelHints(
        world, refs, 6, {},
        {"Find the oil pump.", "Pour the oil in the marked spot, hide, then take the apple."});
}

}  // namespace content
