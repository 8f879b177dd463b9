#include "content/levels/LevelBuilders.h"
#include "levels/Level21.h"

namespace content {

using namespace platform;

void BuildLevel21(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level21>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
