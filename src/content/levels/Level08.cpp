#include "content/levels/LevelBuilders.h"
#include "levels/Level8.h"

namespace content {

using namespace platform;

void BuildLevel08(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level8>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
