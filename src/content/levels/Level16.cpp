#include "levels/Level16.h"
#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"

// Level 16: the neighbour has put up a new flag in his yard and gone in to wash up. From the
// camera on his flag pole the player sees the house and the first save point by the back door;
// the points lead down the hall to the foot of the stairs, up to the landing and into the bedroom
// on the right. The fifth puts him on his guard and brings out a cola on the hall cabinet and an
// apple on the dining table, nearer him: taking either finishes the level.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kFlagPole{4.5f, 0, 12.5f};
constexpr float kPoleHeight = 5;                 // metres
constexpr Vec3 kAtTheSink{7.5f, kFloor, -4.7f};  // where he washes up
constexpr Vec3 kFirstSavePoint{2.5f, 0, 8.5f};
const Vec3 kCola = On(house::kHallCabinetAt, house::kHallCabinetHeight);
const Vec3 kApple = On(house::kDiningTableAt, house::kTableHeight);

// In the yard he runs his new flag up the pole and looks at it a while, then goes in at the
// back door and through the hall to the kitchen sink.
const level::CutScene kOpening{
    {{0.0f, {0.5f, 1.7f, 15.0f}, kFlagPole + Vec3(0, 4.2f, 0)},
     {2.0f, {1.0f, 1.7f, 15.0f}, kFlagPole + Vec3(-0.5f, 1.2f, -0.5f)},
     {3.8f, house::kBackStepEye, house::kHallLook},
     {5.6f, house::kHallEye, house::kKitchenDoorLook},
     {7.0f, {2.4f, 1.8f, -1.6f}, kAtTheSink + Vec3(0, 1.0f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, kFlagPole + Vec3(0, 0, -0.6f)},
       {1.8f, kFlagPole + Vec3(-0.3f, 0, -0.8f)},
       {3.4f, Door("BackDoorway")},
       {4.6f, {0.2f, kFloor, 0.5f}},
       {5.6f, Door("KitchenDoorway")},
       {7.0f, kAtTheSink}}}},
};

// From above the top of the pole the camera looks down over the yard at the back of the house
// and the first save point, glowing by the back door, high in the picture where no prompt
// covers it.
const level::CutScene kFromTheFlag{
    {{0.0f, kFlagPole + Vec3(1.0f, kPoleHeight + 1.5f, 2.5f), {1.5f, -2.5f, 6.0f}},
     {Level16::kFlagCameraView,
      kFlagPole + Vec3(-0.5f, kPoleHeight + 1.8f, 2.8f),
      {0.5f, -2.2f, 6.0f}}},
    {}};

// His new flag on its pole in the yard; it stands through the level.
void Flag(LevelSet& set) {
    SceneObject& flag = set.Marker("Flag", kFlagPole);
    house::Shape(set.world, flag, "Pole", Primitive::Cylinder,
                 kFlagPole + Vec3(0, kPoleHeight / 2, 0), Vec3(0.1f, kPoleHeight, 0.1f),
                 house::palette::kMetal, house::Solid::None);
    house::Block(set.world, flag, "Cloth", kFlagPole + Vec3(0.55f, kPoleHeight - 0.4f, 0),
                 Vec3(1.0f, 0.65f, 0.03f), Color(0.95f, 0.8f, 0.15f, 1), house::Solid::None);
    house::Block(set.world, flag, "Stripe", kFlagPole + Vec3(0.55f, kPoleHeight - 0.4f, 0),
                 Vec3(1.0f, 0.2f, 0.04f), Color(0.2f, 0.4f, 0.9f, 1), house::Solid::None);
}

}  // namespace

void BuildLevel16(LevelSet& set) {
    auto& s = set.Scenario<Level16>();
    s.OpenUpperRoomRight = set.House("Doors/OpenUpperRightRoomDoor");
    s.ClosedUpperRoomRight = set.House("Doors/ClosedUpperRightRoomDoor");
    s.UpperRoomDoorWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");
    s.ClosedUpperRoomRightDoor = set.House("Doors/ClosedUpperMostRightRoomDoor");
    s.ClosedUpperLeftRoom = set.House("Doors/ClosedUpperLeftRoomDoor");

    Flag(set);
    // The cola and the apple come out with the fifth save point: the run comes first.
    SceneObject& prizes = set.Marker("Prizes", kCola);
    set.Item("CocaCola", "CocaCola", kCola).SetParent(&prizes);
    set.Item("Apple", "Apple", kApple).SetParent(&prizes);
    prizes.SetActive(false);
    set.SavePoints("CheckPoints",
                   {kFirstSavePoint,
                    {-0.8f, kFloor, 1.0f},
                    {2, kFloor, -1.9f},
                    house::kTopOfTheStairs,
                    In(Room::UpperRightRoom, 0.5f, 0.35f)},
                   prizes);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.FlagCamera = set.CutScene("FlagCamera", kFromTheFlag);

    // Washing up, he notices only someone who comes close, and keeps to the sink.
    set.Neighbour({.start = kAtTheSink,
                   .heading = 180,
                   .chaseDistance = 2.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1});
    set.FromTheYard();
}

}  // namespace content
