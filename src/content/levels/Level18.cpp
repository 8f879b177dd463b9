#include "content/levels/LevelBuilders.h"
#include "levels/Level18_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel18(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level18_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
