#include "content/levels/LevelBuilders.h"
#include "levels/Level22.h"

namespace content {

using namespace platform;

void BuildLevel22(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level22>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
