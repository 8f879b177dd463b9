#include "content/levels/LevelBuilders.h"
#include "levels/Level8.h"

// Level 8: the neighbour keeps his prize apple on the kitchen counter by the fridge. Follow the
// five glowing save points through the house (the yard, the hall, the landing, the upstairs bedroom
// he opened, the kitchen); after the last he is on his guard, and the apple must be grabbed
// quickly.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kSofa{-5, kFloor, -1};

// The neighbour settles in front of the television; out in the yard the first save point glows.
const level::CutScene kOpening{
    {{0.0f, house::kBackStepEye, house::kHallLook},
     {2.5f, house::kHallEye, house::kLowerRoomLook},
     {4.5f, {-0.5f, 2.8f, 13}, {-0.5f, 0.5f, 8.5f}}},
    {{Cast::Neighbour,
      {{0.0f, {0, kFloor, 2}},
       {1.8f, {0, kFloor, -2.5f}},
       {2.8f, Door("LowerRoomDoorway")},
       {4.0f, kSofa}}}},
};

}  // namespace

void BuildLevel08(LevelSet& set) {
    auto& s = set.Scenario<Level8>();
    s.OpenUpperRoomRight = set.House("Doors/OpenUpperRightRoomDoor");
    s.ClosedUpperRoomRight = set.House("Doors/ClosedUpperRightRoomDoor");
    s.UpperRoomDoorWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");

    set.SavePoints("CheckPoints", {{-0.5f, 0, 8.5f},
                                   {-0.5f, kFloor, -2},
                                   {0, kUpper, 3},
                                   In(Room::UpperRightRoom, 0.5f, 0.6f),
                                   {10.3f, kFloor, -2.2f}});
    SceneObject& apple = set.Item("Apple", "Apple", On({10.6f, kFloor, -5.35f}, 1.0f));

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    set.Neighbour(
        {.start = kSofa, .heading = 180, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 2});
    set.FromTheYard();
    set.Hints({apple});
}

}  // namespace content
