#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level5_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel05(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level5_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // The items its paid hints point at come with the level.
    GiveLevelHints(
        world, refs, 5, {},
        {"It is dark in here. Find the torch first.", "Now find two batteries for the torch."});
}

}  // namespace content
