#include "content/levels/LevelBuilders.h"
#include "levels/Level10.h"

namespace content {

using namespace platform;

void BuildLevel10(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level10>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
