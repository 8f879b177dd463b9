#include "content/GamePlayParts.h"
#include "content/Scenes.h"

namespace content {

using namespace platform;

void BuildTestRoom(World& world) {
    SceneObject& floor = world.CreateObject("Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale(Vec3(30, 0.2f, 30));
    floor.AddComponent<MeshRenderer>();
}

}  // namespace content
