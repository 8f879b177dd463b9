#include "content/GamePlayParts.h"
#include "content/Scenes.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Physics.h"

namespace content {

using namespace platform;

namespace {
// In the open south of the room, clear of the item rows, facing the middle.
constexpr Vec3 kStandInAt{0, 0, -10};
}  // namespace

// The neighbour to aim at: the real figure with his behaviour, held still until a hit reaction
// moves him. He cannot catch anyone, since the room has no game to lose.
void BuildTestRoomTargets(World& world) {
    SceneObject& enemy = BuildNeighbour(world);
    enemy.SetPosition(kStandInAt);
    auto& ai = *enemy.GetComponent<NeighbourAi>();
    ai.walkSpeed = 0;
    ai.runSpeed = 0;
    ai.chase_Distance = 0;
    for (auto* reach : enemy.GetComponentsInChildren<SphereCollider>(true)) {
        if (reach->isTrigger) reach->SetEnabled(false);
    }
}

}  // namespace content
