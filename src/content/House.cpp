#include <cmath>
#include <utility>
#include <vector>

#include "content/GamePlayParts.h"
#include "content/house/HouseParts.h"
#include "platform/look/VisibilityCell.h"

namespace content {

using namespace platform;

namespace {

using house::DoorPlan;
using house::WindowPlan;

constexpr float kSlack = 0.1f;  // openings are taken a little wider than they are

// The gap through the thickness of a wall at `along`, `width` wide, between two heights above
// the storey's floor level.
VisibilityCell::Box Gap(int storey, house::WallAxis axis, float wallAt, float along, float width,
                        float low, float high) {
    using namespace house;
    float base = storey * kStoreyHeight;
    Vec3 lo(along - width / 2 - kSlack, base + low - kSlack, wallAt - kWall / 2 - kSlack);
    Vec3 hi(along + width / 2 + kSlack, base + high + kSlack, wallAt + kWall / 2 + kSlack);
    if (axis == WallAxis::ConstX) {
        std::swap(lo.x, lo.z);
        std::swap(hi.x, hi.z);
    }
    return {lo, hi};
}

// A doorway's gap runs from the floor up to the lintel.
VisibilityCell::Box Gap(const DoorPlan& d) {
    return Gap(d.storey, d.axis, d.wallAt, d.along, house::kDoorWidth, 0, house::kDoorHeight);
}

VisibilityCell::Box Gap(const WindowPlan& w) {
    return Gap(w.storey, w.axis, w.wallAt, w.along, house::kWindowWidth, house::kWindowSill,
               house::kWindowLintel);
}

// Whether a doorway or a window lies in one of the sides of a box on its storey.
template <class Plan>
bool InSide(const Plan& d, int storey, float minX, float maxX, float minZ, float maxZ) {
    if (d.storey != storey) return false;
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    if (d.axis == house::WallAxis::ConstZ)
        return (near(d.wallAt, minZ) || near(d.wallAt, maxZ)) && d.along > minX && d.along < maxX;
    return (near(d.wallAt, minX) || near(d.wallAt, maxX)) && d.along > minZ && d.along < maxZ;
}

// The walls, floors and ceilings close the house and each of its rooms but for their doorways
// and windows and the stairwell: from outside one of them, what stands in it shows only through
// those. Walls and doors straddle the boxes and so are always drawn.
void AddVisibilityCells(SceneObject& house) {
    using namespace house;
    auto& whole = house.AddComponent<VisibilityCell>();
    whole.bounds = {Vec3(kHouseMinX, 0, kHouseMinZ),
                    Vec3(kHouseMaxX, 2 * kStoreyHeight, kHouseMaxZ)};
    std::vector<WindowPlan> windows = Windows();
    auto openingsOf = [&](VisibilityCell& cell, int storey, float minX, float maxX, float minZ,
                          float maxZ) {
        for (const DoorPlan& d : kDoors) {
            if (InSide(d, storey, minX, maxX, minZ, maxZ)) cell.openings.push_back(Gap(d));
        }
        for (const WindowPlan& w : windows) {
            if (InSide(w, storey, minX, maxX, minZ, maxZ)) cell.panes.push_back(Gap(w));
        }
    };
    for (int storey : {0, 1})
        openingsOf(whole, storey, kHouseMinX, kHouseMaxX, kHouseMinZ, kHouseMaxZ);
    VisibilityCell::Box stairwell{
        Vec3(kStairsMinX - kSlack, kStoreyHeight - kSlab - kSlack, kStairsBottomZ - kSlack),
        Vec3(kStairsMaxX + kSlack, kStoreyHeight + kSlack, kStairsTopZ + kSlack)};
    for (const RoomPlan& r : kRooms) {
        auto& cell = house.AddComponent<VisibilityCell>();
        // Downstairs the room ends under the upper floor; upstairs under its own ceiling.
        float low = r.storey * kStoreyHeight;
        float high = r.storey == 0 ? kStoreyHeight - kSlab : 2 * kStoreyHeight;
        cell.bounds = {Vec3(r.minX, low, r.minZ), Vec3(r.maxX, high, r.maxZ)};
        openingsOf(cell, r.storey, r.minX, r.maxX, r.minZ, r.maxZ);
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
