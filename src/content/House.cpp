#include "content/GamePlayParts.h"
#include "content/house/HouseParts.h"

namespace content {

using namespace platform;

SceneObject& BuildHouse(World& world) {
    SceneObject& house = world.CreateObject("House");
    house::BuildGarden(world, house);
    house::BuildRooms(world, house);
    house::BuildWalls(world, house);
    house::BuildStairs(world, house);
    house::BuildDoors(world, house);
    house::BuildFurniture(world, house);
    house::BuildRoof(world, house);
    return house;
}

}  // namespace content
