/*
 * Creates one object per entry of the floor plan and hangs the room's floor, light and, upstairs,
 * ceiling under it. Sizes and heights all derive from the plan, so a changed room carries its
 * parts along. Ground-floor rooms get no ceiling here because the upper floor's slabs cover them.
 */
#include <algorithm>
#include <string>

#include "content/house/HouseParts.h"

namespace content::house {

using namespace platform;

namespace {

Color FloorColour(Room room) {
    switch (room) {
        case Room::Kitchen:
            return palette::kTiles;
        case Room::StoreRoom:
            return palette::kStoreFloor;
        case Room::LowerRoom:
        case Room::Hall:
        case Room::DiningRoom:
            return palette::kWoodFloor;
        case Room::UpperHall:
        case Room::UpperLeftRoom:
        case Room::UpperRoomWithStairs:
        case Room::UpperRightRoom:
        case Room::UpperMostRightRoom:
            return palette::kUpperFloor;
    }
    return palette::kWoodFloor;
}

// Takes its own extents because a room's floor may be made of several slabs. The slab hangs below
// the walking height: upstairs it fills 2.8 to 3.0 m.
void FloorSlab(World& world, SceneObject& room, const RoomPlan& r, float minX, float maxX,
               float minZ, float maxZ) {
    float top = FloorY(r.storey);
    Block(world, room, "Floor", Vec3((minX + maxX) / 2, top - kSlab / 2, (minZ + maxZ) / 2),
          Vec3(maxX - minX, kSlab, maxZ - minZ), FloorColour(r.room), Solid::Floor);
}

void Floors(World& world, SceneObject& room, const RoomPlan& r) {
    if (r.room != Room::UpperHall) {
        FloorSlab(world, room, r, r.minX, r.maxX, r.minZ, r.maxZ);
        return;
    }
    // The upper hall's floor leaves the well the stairs come up through.
    FloorSlab(world, room, r, r.minX, kStairsMinX, r.minZ, r.maxZ);
    // These two slabs lie in front of and behind the well, leaving x 1 to 3 and z -1 to 4.5 open.
    // They run to the room's right wall, which is also where the stairs end.
    FloorSlab(world, room, r, kStairsMinX, r.maxX, r.minZ, kStairsBottomZ);
    FloorSlab(world, room, r, kStairsMinX, r.maxX, kStairsTopZ, r.maxZ);
}

}  // namespace

void BuildRooms(World& world, SceneObject& house) {
    SceneObject& rooms = world.CreateObject("Rooms", &house);
    for (const RoomPlan& r : kRooms) {
        // The room's own object stands at its centre, so a route can head for a room by name.
        SceneObject& room = world.CreateObject(std::string(r.name), &rooms);
        room.SetPosition(RoomCentre(r.room));
        Floors(world, room, r);
        float width = r.maxX - r.minX, depth = r.maxZ - r.minZ;
        float ceiling = FloorY(r.storey) + kStoreyHeight - kSlab - 0.45f;
        // The multiplication drops the floor height from the point, because ceiling is already a
        // world height: 2.4 m downstairs, 5.35 m upstairs. The range follows the longer side, so
        // the 5 by 12 m hall gets 10.8 m.
        RoomLight(world, room, "Light",
                  RoomPoint(r.room, 0.5f, 0.5f, 0) * Vec3(1, 0, 1) + Vec3(0, ceiling, 0),
                  std::max(width, depth) * 0.9f);
        if (r.storey == 1) {
            // Upper rooms get a ceiling of their own; the roof sits above it.
            Block(world, room, "Ceiling",
                  Vec3((r.minX + r.maxX) / 2, 2 * kStoreyHeight + kSlab / 2, (r.minZ + r.maxZ) / 2),
                  Vec3(width, kSlab, depth), palette::kInnerWall, Solid::None);
        }
    }
}

}  // namespace content::house
