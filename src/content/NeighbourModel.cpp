#include "content/GamePlayParts.h"

namespace content {

using namespace platform;

SceneObject& BuildNeighbour(World& world) {
    SceneObject& enemy = world.CreateObject("Enemy");
    enemy.SetTag("Enemy");
    return enemy;
}

}  // namespace content
