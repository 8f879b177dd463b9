#include "content/levels/LevelBuilders.h"
#include "levels/Level1_Cutscene1.h"

namespace content {

using namespace platform;

void BuildLevel01(World& world, SceneObject& root, const GamePlayRefs& refs) {
    (void)world;
    auto& scenario = root.AddComponent<Level1_Cutscene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
}

}  // namespace content
