#include "levels/Level21.h"
#include "content/levels/LevelBuilders.h"

// Level 21: the neighbour sits at his computer upstairs, and keeps his cola in the junk room
// next door. Follow the five save points in at the back door, round to the dining room, to the
// foot of the stairs, across the landing into the bedroom on the left and into the bedroom he
// has opened on the right; after the last he listens for every creak, and footprints lead on to
// the cola on the junk-room table, which must be taken quickly. An apple lies on that table too:
// either ends the level.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kAtHisComputer{9.0f, kUpper, 4.4f};  // in the study, facing the screen
constexpr Vec3 kJunkRoomTable{10.0f, kUpper, -2.0f};
constexpr float kJunkRoomTableHeight = 0.76f;
constexpr Vec3 kBesideTheTable{10.0f, kUpper, -3.1f};
constexpr Vec3 kFootOfTheStairs{2.0f, kFloor, -1.9f};

// From the front gate in at the open front door, the camera watches him climb the stairs and
// shut himself in his study with the computer; then it looks across the junk room, past the
// table, to where he sits.
const level::CutScene kOpening{
    {{0.0f, {0, 5, -22}, {0, 2, -6}},
     {2.0f, {0, 1.8f, -8.5f}, {0.5f, 1.6f, -3}},
     {3.5f, {-0.5f, 2.0f, -4.5f}, {2, 2.6f, 1}},
     {5.4f, {0.5f, 4.6f, -3.5f}, {3, 3.8f, 5.2f}},
     {5.5f, {8.6f, 4.5f, -5.3f}, {10, 3.6f, 1.5f}},
     {7.5f, {8.9f, 4.3f, -4.9f}, {10, 3.6f, 1.0f}}},
    {{Cast::Neighbour,
      {{0.0f, {0.2f, kFloor, -3.8f}},
       {1.6f, kFootOfTheStairs},
       {4.2f, house::kTopOfTheStairs},
       {5.2f, Door("UpperRoomWithStairsDoorway")},
       {6.6f, kAtHisComputer}}}},
};

}  // namespace

void BuildLevel21(LevelSet& set) {
    auto& s = set.Scenario<Level21>();
    s.MainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenUpperRoomRight = set.House("Doors/OpenUpperRightRoomDoor");
    s.ClosedUpperRoomRight = set.House("Doors/ClosedUpperRightRoomDoor");
    s.UpperRoomDoorWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");

    const Vec3 lastSavePoint = In(Room::UpperRightRoom, 0.5f, 0.6f);
    SceneObject& toTheTable =
        set.Trail("ToTheTable", {lastSavePoint, Door("UpperRightRoomsDoorway"), kBesideTheTable});
    set.SavePoints("CheckPoints",
                   {house::kBackDoorStep, In(Room::DiningRoom, 0.3f, 0.5f), kFootOfTheStairs,
                    In(Room::UpperLeftRoom, 0.65f, 0.5f), lastSavePoint},
                   toTheTable);
    const Vec3 tableTop = On(kJunkRoomTable, kJunkRoomTableHeight);
    set.Item("CocaCola", "CocaCola", tableTop + Vec3(-0.3f, 0, -0.25f));
    set.Item("Apple", "Apple", tableTop + Vec3(0.3f, 0, -0.25f));

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    // Busy at his computer he hears only someone right by him; he gets up now and then.
    set.Neighbour({.start = kAtHisComputer,
                   .heading = 0,
                   .chaseDistance = 2,
                   .patrolMin = 0.5f,
                   .patrolMax = 2});
    set.FromTheYard();
}

}  // namespace content
