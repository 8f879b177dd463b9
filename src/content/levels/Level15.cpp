#include "content/levels/LevelBuilders.h"
#include "levels/Level15_CutScene1.h"

// Level 15: the neighbour has carried a box up to his study and left the front door open behind
// him. In at the front, take a plate from the kitchen table, creep up the stairs and throw it at
// him from the study door: the hit frightens him out of his own house and down the garden path.
// A throw that misses does no harm; there are plates to spare.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
const Vec3 kTableTop = On(house::kKitchenTableAt, house::kTableHeight);
constexpr float kPlateSpacing = 0.35f;  // metres between the plates, along the table
constexpr int kPlates = 3;
const Vec3 kAtTheDesk = In(Room::UpperRoomWithStairs, 0.72f, 0.55f);
constexpr Vec3 kBesideTable{7.0f, kFloor, -3.3f};  // on the hall side of the kitchen table
constexpr Vec3 kThrowFrom{4.4f, kUpper, 4.9f};     // just inside the study door

Vec3 PlateAt(int i) {
    return kTableTop + Vec3(kPlateSpacing * static_cast<float>(i - kPlates / 2), 0, 0);
}

// From the garden the camera watches him carry a box in at the open front door and up the
// stairs to his study; then it finds the plates on the kitchen table.
const level::CutScene kOpening{
    {{0.0f, {1.5f, 2.2f, -14}, house::kMainDoorLook},
     {2.5f, {0.8f, 1.9f, -7.5f}, house::kHallLook},
     {4.5f, {-0.5f, 2.6f, -1.0f}, house::kTopOfTheStairs + Vec3(0, 1.2f, 0)},
     {5.0f, {5.2f, 1.7f, -1.0f}, kTableTop},
     {7.0f, {5.8f, 1.6f, -1.6f}, kTableTop}},
    {{Cast::Neighbour,
      {{0.0f, {0, 0, -8.5f}},
       {1.8f, {0, kFloor, -4.5f}},
       {2.8f, {2, kFloor, -1.5f}},
       {4.5f, house::kTopOfTheStairs},
       {6.0f, kAtTheDesk}}}},
};

}  // namespace

void BuildLevel15(LevelSet& set) {
    auto& s = set.Scenario<Level15_CutScene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.MainDoor = set.Marker("MainDoor", Door("MainDoorway"));
    s.OpenDoorWithStairs = set.House("Doors/OpenUpperRoomWithStairs");
    s.ClosedDoorWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");
    // Where he flees to; his getting there ends the level.
    s.GotoFealFearPointEnemy =
        set.NeighbourGoal("GotoFealFearPointEnemy", house::kFlightDownThePath, 1.5f);

    SceneObject& plates = set.Marker("Plates", kTableTop);
    for (int i = 0; i < kPlates; ++i)
        set.Item("Plate" + std::to_string(i + 1), "Plates", PlateAt(i)).SetParent(&plates);
    set.Trail("footStep", {Door("MainDoorway"),
                           In(Room::Hall, 0.5f, 0.3f),
                           Door("KitchenDoorway"),
                           kBesideTable,
                           Door("KitchenDoorway"),
                           {2, kFloor, -1.5f},
                           house::kTopOfTheStairs,
                           kThrowFrom})
        .SetActive(true);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    for (int i = 0; i < kPlates; ++i) set.Prop("Plates", *s.Cutscene1, PlateAt(i));

    // Busy at his desk he notices only someone who comes into the room.
    set.Neighbour({.start = kAtTheDesk,
                   .heading = 0,
                   .chaseDistance = 3.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1.5f,
                   .fleesTo = house::kFlightDownThePath});
    set.FromTheGate();
}

}  // namespace content
