#include "levels/Level22.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"

namespace content {

using namespace platform;

void BuildLevel22(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level22>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    FillEmptySceneFields(world, root, scenario);
}

}  // namespace content
