#include "content/GamePlayParts.h"

namespace content {

using namespace platform;

SceneObject& BuildHouse(World& world) {
    SceneObject& house = world.CreateObject("House");
    SceneObject& floor = world.CreateObject("Floor", &house);
    floor.SetTag("Floor");
    floor.SetLocalScale(Vec3(40, 0.2f, 40));
    floor.SetLocalPosition(Vec3(0, -0.1f, 0));
    floor.AddComponent<MeshRenderer>().color = Color(0.45f, 0.6f, 0.35f, 1);
    return house;
}

}  // namespace content
