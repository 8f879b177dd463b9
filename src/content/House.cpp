#include <cmath>
#include <utility>

#include "content/GamePlayParts.h"
#include "content/house/HouseParts.h"
#include "platform/look/VisibilityCell.h"

namespace content {

using namespace platform;

namespace {

using house::DoorPlan;

constexpr float kSlack = 0.1f;  // openings are taken a little wider than they are

// The gap a doorway leaves in its wall, through the wall's thickness, up to the lintel.
VisibilityCell::Box Gap(const DoorPlan& d) {
    using namespace house;
    float base = d.storey * kStoreyHeight;
    Vec3 lo(d.along - kDoorWidth / 2 - kSlack, base - kSlack, d.wallAt - kWall / 2 - kSlack);
    Vec3 hi(d.along + kDoorWidth / 2 + kSlack, base + kDoorHeight + kSlack,
            d.wallAt + kWall / 2 + kSlack);
    if (d.axis == WallAxis::ConstX) {
        std::swap(lo.x, lo.z);
        std::swap(hi.x, hi.z);
    }
    return {lo, hi};
}

// Whether a doorway lies in one of the sides of a box on its storey.
bool InSide(const DoorPlan& d, int storey, float minX, float maxX, float minZ, float maxZ) {
    if (d.storey != storey) return false;
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    if (d.axis == house::WallAxis::ConstZ)
        return (near(d.wallAt, minZ) || near(d.wallAt, maxZ)) && d.along > minX && d.along < maxX;
    return (near(d.wallAt, minX) || near(d.wallAt, maxX)) && d.along > minZ && d.along < maxZ;
}

// The walls, floors and ceilings close the house and each of its rooms but for their doorways
// and the stairwell: from outside one of them, what stands in it shows only through those.
// Walls and doors straddle the boxes and so are always drawn.
void AddVisibilityCells(SceneObject& house) {
    using namespace house;
    auto& whole = house.AddComponent<VisibilityCell>();
    whole.bounds = {Vec3(kHouseMinX, 0, kHouseMinZ),
                    Vec3(kHouseMaxX, 2 * kStoreyHeight, kHouseMaxZ)};
    for (const DoorPlan& d : kDoors) {
        for (int storey : {0, 1}) {
            if (InSide(d, storey, kHouseMinX, kHouseMaxX, kHouseMinZ, kHouseMaxZ))
                whole.openings.push_back(Gap(d));
        }
    }
    VisibilityCell::Box stairwell{
        Vec3(kStairsMinX - kSlack, kStoreyHeight - kSlab - kSlack, kStairsBottomZ - kSlack),
        Vec3(kStairsMaxX + kSlack, kStoreyHeight + kSlack, kStairsTopZ + kSlack)};
    for (const RoomPlan& r : kRooms) {
        auto& cell = house.AddComponent<VisibilityCell>();
        // Downstairs the room ends under the upper floor; upstairs under its own ceiling.
        float low = r.storey * kStoreyHeight;
        float high = r.storey == 0 ? kStoreyHeight - kSlab : 2 * kStoreyHeight;
        cell.bounds = {Vec3(r.minX, low, r.minZ), Vec3(r.maxX, high, r.maxZ)};
        for (const DoorPlan& d : kDoors) {
            if (InSide(d, r.storey, r.minX, r.maxX, r.minZ, r.maxZ))
                cell.openings.push_back(Gap(d));
        }
        if (r.room == Room::Hall || r.room == Room::UpperHall) cell.openings.push_back(stairwell);
    }
}

}  // namespace

SceneObject& BuildHouse(World& world) {
    SceneObject& house = world.CreateObject("House");
    house::BuildGarden(world, house);
    house::BuildRooms(world, house);
    house::BuildWalls(world, house);
    house::BuildStairs(world, house);
    house::BuildDoors(world, house);
    house::BuildFurniture(world, house);
    house::BuildRoof(world, house);
    AddVisibilityCells(house);
    return house;
}

}  // namespace content
