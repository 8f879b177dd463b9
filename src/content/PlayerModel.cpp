#include "content/GamePlayParts.h"

namespace content {

using namespace platform;

SceneObject& BuildPlayer(World& world, SceneObject& /*playerControls*/) {
    SceneObject& player = world.CreateObject("Player");
    player.SetTag("Player");
    SceneObject& camera = world.CreateObject("PlayerCamera", &player);
    camera.SetLocalPosition(Vec3(0, 1.6f, 0));
    camera.AddComponent<Camera>();
    return player;
}

}  // namespace content
