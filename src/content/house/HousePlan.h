#pragma once

#include <array>
#include <string_view>

#include "platform/Math.h"

// The floor plan of the house every level plays in. Level builders place their items by room
// (`house::RoomPoint(Room::Kitchen, 0.2f, 0.8f)`) so that a change of the plan moves them along.
//
// Metres, +x right, +z towards the back of the house, +y up. The front of the house faces -z,
// onto the garden and its gate.
namespace content::house {

inline constexpr float kStoreyHeight = 3.0f;  // floor to floor
inline constexpr float kSlab = 0.2f;          // floor and ceiling thickness
inline constexpr float kWall = 0.2f;          // wall thickness
inline constexpr float kDoorWidth = 1.4f;     // clear opening
inline constexpr float kDoorHeight = 2.2f;
inline constexpr float kGroundFloorTop = 0.05f;  // the house floor sits a threshold above the lawn

// Outer walls of the house.
inline constexpr float kHouseMinX = -8, kHouseMaxX = 12, kHouseMinZ = -6, kHouseMaxZ = 6;

// The garden: lawn and fence around the house, the gate in the front fence.
inline constexpr float kGardenMinX = -20, kGardenMaxX = 24, kGardenMinZ = -20, kGardenMaxZ = 16;
inline constexpr float kGateX = 0;
inline constexpr float kGateWidth = 3;

// The stairs rise along +z in the hall, from the bottom step to the upper landing.
inline constexpr float kStairsMinX = 1, kStairsMaxX = 3;
inline constexpr float kStairsBottomZ = -1, kStairsTopZ = 4.5f;

enum class Room {
    LowerRoom,
    StoreRoom,
    Hall,
    Kitchen,
    DiningRoom,
    UpperHall,
    UpperLeftRoom,
    UpperRoomWithStairs,
    UpperRightRoom,
    UpperMostRightRoom,
};

struct RoomPlan {
    Room room;
    std::string_view name;
    int storey;  // 0 ground, 1 upper
    float minX, maxX, minZ, maxZ;
};

inline constexpr std::array<RoomPlan, 10> kRooms{{
    {Room::LowerRoom, "LowerRoom", 0, -8, -2, -6, 1},
    {Room::StoreRoom, "StoreRoom", 0, -8, -2, 1, 6},
    {Room::Hall, "Hall", 0, -2, 3, -6, 6},
    {Room::Kitchen, "Kitchen", 0, 3, 12, -6, 0},
    {Room::DiningRoom, "DiningRoom", 0, 3, 12, 0, 6},
    {Room::UpperHall, "UpperHall", 1, -2, 3, -6, 6},
    {Room::UpperLeftRoom, "UpperLeftRoom", 1, -8, -2, -6, 6},
    {Room::UpperRoomWithStairs, "UpperRoomWithStairs", 1, 3, 12, 2, 6},
    {Room::UpperRightRoom, "UpperRightRoom", 1, 3, 7.5f, -6, 2},
    {Room::UpperMostRightRoom, "UpperMostRightRoom", 1, 7.5f, 12, -6, 2},
}};

constexpr const RoomPlan& Plan(Room room) {
    for (const RoomPlan& r : kRooms) {
        if (r.room == room) return r;
    }
    return kRooms[0];
}

// Height of a storey's walkable floor.
constexpr float FloorY(int storey) {
    return storey == 0 ? kGroundFloorTop : kStoreyHeight;
}

// A point on a room's floor: u runs from the left wall (0) to the right wall (1), v from the
// front wall (0) to the back wall (1). Points near 0 or 1 sit against a wall, so keep a margin.
inline platform::Vec3 RoomPoint(Room room, float u, float v, float aboveFloor = 0) {
    const RoomPlan& r = Plan(room);
    return {r.minX + (r.maxX - r.minX) * u, FloorY(r.storey) + aboveFloor,
            r.minZ + (r.maxZ - r.minZ) * v};
}
inline platform::Vec3 RoomCentre(Room room) {
    return RoomPoint(room, 0.5f, 0.5f);
}

// Which wall a door sits in: a wall of constant x (the door faces along x) or of constant z.
enum class WallAxis { ConstX, ConstZ };

// A window in an outer wall, from the sill to the lintel above the storey's floor level.
struct WindowPlan {
    int storey;
    WallAxis axis;
    float wallAt;  // the constant coordinate of the wall
    float along;   // centre of the window along the wall
};
inline constexpr float kWindowSill = 1.1f, kWindowLintel = 2.1f, kWindowWidth = 1.2f;

// A doorway. `closedName` and `openName` are the house's closed/open door pair in it (both
// switched off unless the house shows them by default; levels swap them); an empty name means
// a bare doorway. `fixtureTag` marks a door the player opens by hand instead of a pair.
struct DoorPlan {
    std::string_view doorwayName;  // an empty marker object in the opening, for routes
    std::string_view closedName;
    std::string_view openName;
    std::string_view fixtureTag;
    int storey;
    WallAxis axis;
    float wallAt;  // the constant coordinate of the wall
    float along;   // centre of the opening along the wall
    bool closedByDefault;
    Room opensInto = Room::Hall;  // where a door swung open by hand comes to stand
};

inline constexpr std::array<DoorPlan, 11> kDoors{{
    {"MainDoorway", "ClosedMainDoor", "OpenMainDoor", "", 0, WallAxis::ConstZ, kHouseMinZ, 0, true},
    {"BackDoorway", "", "", "", 0, WallAxis::ConstZ, kHouseMaxZ, -0.5f,
     false},  // back door to the yard
    {"LowerRoomDoorway", "ClosedLowerRoomDoor", "OpenLowerRoomDoor", "", 0, WallAxis::ConstX, -2,
     -2.5f, false, Room::LowerRoom},
    {"StoreRoomDoorway", "StoreRoomDoor", "", "StoreRoomDoor", 0, WallAxis::ConstX, -2, 3.5f, true,
     Room::StoreRoom},
    {"KitchenDoorway", "ClosedKitchenDoor", "OpenKitchenDoor", "", 0, WallAxis::ConstX, 3, -3,
     false, Room::Kitchen},
    {"DiningRoomDoorway", "ClosedDiningRoomDoor", "OpenDiningRoomDoor", "", 0, WallAxis::ConstZ, 0,
     9, false, Room::DiningRoom},  // kitchen to dining room
    {"UpperLeftRoomDoorway", "ClosedUpperLeftRoomDoor", "OpenUpperLeftRoomDoor", "", 1,
     WallAxis::ConstX, -2, 0, false, Room::UpperLeftRoom},
    {"UpperRoomWithStairsDoorway", "ClosedUpperRoomWithStairs", "OpenUpperRoomWithStairs", "", 1,
     WallAxis::ConstX, 3, 5.2f, false, Room::UpperRoomWithStairs},
    {"UpperRightRoomDoorway", "ClosedUpperRightRoomDoor", "OpenUpperRightRoomDoor", "", 1,
     WallAxis::ConstX, 3, -3, false, Room::UpperRightRoom},
    {"UpperMostRightRoomDoorway", "ClosedUpperMostRightRoomDoor", "OpenUpperMostRightRoomDoor", "",
     1, WallAxis::ConstZ, 2, 10, false, Room::UpperMostRightRoom},
    {"UpperRightRoomsDoorway", "", "", "", 1, WallAxis::ConstX, 7.5f, -3,
     false},  // between the two upper right rooms
}};

// Where the furniture that levels put things in or on stands (centre of its footprint, on the
// floor). Items placed beside these stay in reach of someone standing in front of them.
inline constexpr platform::Vec3 kFridgeAt{11.5f, kGroundFloorTop, -1.0f};       // kitchen
inline constexpr platform::Vec3 kLockerAt{11.6f, kGroundFloorTop, -3.6f};       // kitchen
inline constexpr platform::Vec3 kTelevisionAt{-4.8f, kGroundFloorTop, -5.6f};   // lower room
inline constexpr platform::Vec3 kCoffeeTableAt{-5.5f, kGroundFloorTop, -2.8f};  // lower room
inline constexpr platform::Vec3 kComputerAt{9.0f, kStoreyHeight, 5.6f};  // upper room at the stairs
inline constexpr platform::Vec3 kKitchenTableAt{7.0f, kGroundFloorTop, -2.4f};
inline constexpr platform::Vec3 kDiningTableAt{7.0f, kGroundFloorTop, 3.4f};
inline constexpr platform::Vec3 kKitchenCounterAt{8.0f, kGroundFloorTop, -5.55f};  // front wall
inline constexpr platform::Vec3 kHallCabinetAt{-1.55f, kGroundFloorTop, -4.8f};  // by the main door
inline constexpr float kCoffeeTableHeight = 0.45f;
inline constexpr float kCounterHeight = 1.0f;  // to the top of its worktop
inline constexpr float kTableHeight = 0.78f;   // the kitchen and dining tables
inline constexpr float kHallCabinetHeight = 0.9f;

// Places several levels share, named once: where their cut scenes stand and look, where the
// neighbour runs to.
//
// Down the garden path and out of the front door: where a frightened neighbour runs.
inline constexpr platform::Vec3 kFlightDownThePath{0, 0, -12.5f};
// Beside the kitchen counter, where the player stands to take what lies on it.
inline constexpr platform::Vec3 kBesideTheCounter{8.0f, kGroundFloorTop, -4.4f};
// On the upper landing, at the top of the stairs.
inline constexpr platform::Vec3 kTopOfTheStairs{2, kStoreyHeight, 5.5f};
// What a camera looks at: the main door at head height, the middle of the hall, the kitchen
// doorway, the lower room's front corner, the back wall of the house from the yard.
inline constexpr platform::Vec3 kMainDoorLook{0, 1.2f, kHouseMinZ};
inline constexpr platform::Vec3 kHallLook{0, 1.2f, 0};
inline constexpr platform::Vec3 kKitchenDoorLook{3, 1.2f, -3};
inline constexpr platform::Vec3 kLowerRoomLook{-4, 1, -1.5f};
inline constexpr platform::Vec3 kBackWallLook{0, 2, kHouseMaxZ};
// The fire alarm on the kitchen's back wall, and where the player stands to press it.
inline constexpr platform::Vec3 kFireAlarmAt{4.6f, 1.3f, -0.13f};
inline constexpr platform::Vec3 kBeforeTheFireAlarm{4.6f, kGroundFloorTop, -1.0f};
// Where a camera stands: on the back step looking in, and in the hall by the stairs.
inline constexpr platform::Vec3 kBackStepEye{-0.5f, 1.8f, 8};
inline constexpr platform::Vec3 kHallEye{-0.3f, 1.8f, 2};

// Where the player comes in: at the garden gate, looking at the house.
inline constexpr platform::Vec3 kGatePoint{kGateX, 0, kGardenMinZ + 1.0f};
// Just outside the main door, on the garden path.
inline constexpr platform::Vec3 kFrontDoorStep{0, 0, kHouseMinZ - 1.5f};
// Just outside the back door, in the yard.
inline constexpr platform::Vec3 kBackDoorStep{-0.5f, 0, kHouseMaxZ + 2.0f};

}  // namespace content::house
