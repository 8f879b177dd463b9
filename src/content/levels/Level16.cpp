#include "content/levels/LevelBuilders.h"
#include "levels/Level16.h"

namespace content {

using namespace platform;

void BuildLevel16(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level16>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
