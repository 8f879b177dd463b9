#include "levels/Level22.h"
#include "content/levels/LevelBuilders.h"

// Level 22: the neighbour has his lunch in the dining room, his fruit bowl on the kitchen table
// beyond the wall and a cola on the counter. Follow the five save points the long way round: in
// at the back door, up the stairs to the landing, through the bedroom he has opened and the junk
// room beside it, and back down to the kitchen door; after the last he stops chewing to listen,
// and footprints lead to the apple on the kitchen table. The apple or the cola ends the level.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr Vec3 kAtTheDiningTable{6.6f, kFloor, 4.6f};  // on its far side, facing the door
const Vec3 kAppleAt = On(house::kKitchenTableAt + Vec3(0.2f, 0, -0.3f), house::kTableHeight);
const Vec3 kColaAt = On(house::kKitchenCounterAt + Vec3(1.2f, 0, 0.2f), house::kCounterHeight);
constexpr Vec3 kInFrontOfTheTable{7.0f, kFloor, -3.3f};
constexpr Vec3 kByTheKitchenDoor{1.6f, kFloor, -3.6f};

// He takes his lunch from the kitchen counter through to the dining table and sits down to it;
// the camera finds his fruit bowl on the kitchen table as he goes.
const level::CutScene kOpening{
    {{0.0f, {4.0f, 1.8f, -1.5f}, {8, 1.2f, -5}},
     {2.0f, {4.4f, 1.8f, -1.2f}, {9, 1.2f, -0.5f}},
     {3.5f, {5.0f, 1.6f, -0.8f}, kAppleAt},
     {4.5f, {5.6f, 1.5f, -1.6f}, kAppleAt},
     {4.6f, {4.0f, 2.3f, 0.6f}, kAtTheDiningTable + Vec3(0, 1, 0)},
     {6.0f, {4.4f, 2.1f, 1.0f}, kAtTheDiningTable + Vec3(0, 1, 0)}},
    {{Cast::Neighbour,
      {{0.0f, house::kBesideTheCounter},
       {1.8f, {9.0f, kFloor, -1.2f}},
       {2.6f, Door("DiningRoomDoorway")},
       {3.6f, {8.4f, kFloor, 4.6f}},
       {4.6f, kAtTheDiningTable}}}},
};

}  // namespace

void BuildLevel22(LevelSet& set) {
    auto& s = set.Scenario<Level22>();
    s.OpenUpperRoomRight = set.House("Doors/OpenUpperRightRoomDoor");
    s.ClosedUpperRoomRight = set.House("Doors/ClosedUpperRightRoomDoor");
    s.UpperRoomDoorWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");

    SceneObject& toTheTable =
        set.Trail("ToTheTable", {kByTheKitchenDoor, Door("KitchenDoorway"), kInFrontOfTheTable});
    set.SavePoints("CheckPoints",
                   {In(Room::Hall, 0.4f, 0.75f), house::kTopOfTheStairs,
                    In(Room::UpperRightRoom, 0.45f, 0.48f),
                    In(Room::UpperMostRightRoom, 0.4f, 0.2f), kByTheKitchenDoor},
                   toTheTable);
    set.Item("Apple", "Apple", kAppleAt);
    set.Item("CocaCola", "CocaCola", kColaAt);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    // At his lunch he notices only someone close by; now and then he gets up for more.
    set.Neighbour({.start = kAtTheDiningTable,
                   .heading = 180,
                   .chaseDistance = 2.5f,
                   .patrolMin = 0.3f,
                   .patrolMax = 1.2f});
    set.FromTheYard();
}

}  // namespace content
