#include "content/help/LevelHelp.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level14_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel07(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level14_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
    // No paid hint belongs to this level, so it has no hint button to open the panel with.
    GiveLevelHints(world, refs, 7, {},
                   {"Carry the medicine to the glowing spot, then walk over to the apple juice."});
}

}  // namespace content
