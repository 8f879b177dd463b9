#include "content/levels/LevelBuilders.h"
#include "levels/Level9.h"

// Level 9: the neighbour has laid his best plates out on the living-room table and gone to the
// kitchen. Slip in at the back door, take a plate and throw it at him: one hit dazes him, two
// send him running out of his own front door. A plate that misses brings him straight for you.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kTableTop = On(house::kCoffeeTableAt, house::kCoffeeTableHeight);
constexpr float kPlateSpacing = 0.4f;  // metres between the plates, along the table
constexpr int kPlates = 3;             // two hits, and one throw to spare
const Vec3 kKitchen = In(Room::Kitchen, 0.45f, 0.3f);
constexpr Vec3 kFlight = house::kFlightDownThePath;

Vec3 PlateAt(int i) {
    int fromMiddle = i - kPlates / 2;  // the middle plate of the odd row is 0
    return kTableTop + Vec3(0, 0, kPlateSpacing * static_cast<float>(fromMiddle));
}

// He sets the last of his plates down on the living-room table and goes off to the kitchen, the
// camera following him out to the hall and watching him settle there.
const level::CutScene kOpening{
    {{0.0f, {-2.8f, 1.7f, -0.4f}, {-5.2f, 0.8f, -2.8f}},
     {1.5f, {-2.8f, 1.7f, -0.4f}, {-4.4f, 1.1f, -2.7f}},
     {3.0f, {-1.2f, 1.8f, 0.2f}, {0, 1.2f, -3}},
     {4.5f, {0.6f, 1.8f, -1.6f}, kKitchen + Vec3(0, 1.1f, 0)},
     {6.0f, {1.2f, 1.8f, -2.0f}, kKitchen + Vec3(0, 1.1f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {-4.6f, kFloor, -2.8f}},
       {1.4f, {-4.6f, kFloor, -2.6f}},
       {2.6f, {-1.2f, kFloor, -2.5f}},
       {3.6f, {1.0f, kFloor, -3.0f}},
       {5.0f, kKitchen}}}},
};

// His plates on the table, each one to take, under a group whose outline the plate hint lights.
SceneObject& Plates(LevelSet& set) {
    SceneObject& plates = set.Marker("Plate", kTableTop);
    for (int i = 0; i < kPlates; ++i) {
        set.Item("Plate" + std::to_string(i + 1), "Plates", PlateAt(i)).SetParent(&plates);
    }
    plates.AddComponent<OutlineHighlight>().SetEnabled(false);
    plates.SetActive(false);
    return plates;
}

}  // namespace

void BuildLevel09(LevelSet& set) {
    auto& s = set.Scenario<Level9>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.Plate = Plates(set);
    // Where he flees to; his getting there ends the level.
    s.GotoFealFearPointEnemy = set.NeighbourGoal("GotoFealFearPointEnemy", kFlight, 1.5f);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    for (int i = 0; i < kPlates; ++i) set.Prop("Plates", *s.Cutscene1, PlateAt(i));

    set.MissedThrowMessage(2.5f);
    set.Neighbour({.start = kKitchen,
                   .heading = -90,
                   .chaseDistance = 2.5f,
                   .patrolMin = 1,
                   .patrolMax = 2,
                   .fleesTo = kFlight});
    set.FromTheYard();
    set.Hints({s.Plate});
}

}  // namespace content
