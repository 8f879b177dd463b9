#include "content/levels/LevelBuilders.h"
#include "levels/Level25.h"

namespace content {

using namespace platform;

void BuildLevel25(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level25>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
