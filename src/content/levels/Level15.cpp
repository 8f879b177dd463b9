#include "content/levels/LevelBuilders.h"
#include "levels/Level15_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel15(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level15_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
