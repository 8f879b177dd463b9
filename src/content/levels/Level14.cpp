#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"
#include "levels/Level7_CutScene1.h"

namespace content {

using namespace platform;

void BuildLevel14(World& world, SceneObject& root, const GamePlayRefs& refs) {
    auto& scenario = root.AddComponent<Level7_CutScene1>();
    scenario.Player = refs.player;
    scenario.Playerthings = refs.playerthings;
    scenario.Enemy = refs.enemy;
    scenario.MainCamera = refs.player->FindDescendant("PlayerCamera");
    FillEmptySceneFields(world, root, scenario);
}

}  // namespace content
