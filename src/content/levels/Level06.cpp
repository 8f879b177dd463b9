#include "content/levels/LevelBuilders.h"
#include "levels/Level6_CutScene1.h"
#include "levels/Level6_Cutscene2On.h"

// Level 6: the neighbour has gone up for a nap. Slip in at the back door, take his oil pump from
// the kitchen counter and oil the floor at the foot of the stairs, then hide in the living room.
// He comes down, slips and drops his prize apple; grab it before he is back on his feet.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
const Vec3 kPumpAt = On(house::kKitchenCounterAt + Vec3(0, 0, 0.2f), house::kCounterHeight);
constexpr Vec3 kBesideCounter =
    house::kBesideTheCounter;                  // where the player stands to take the pump
constexpr Vec3 kOilSpot{2.0f, kFloor, -2.4f};  // at the foot of the stairs
const Vec3 kHideSpot = In(Room::LowerRoom, 0.7f, 0.75f);
constexpr Vec3 kApple{-0.9f, kFloor, 2.6f};   // where it rolls, along the stairs
constexpr Vec3 kFallen{1.7f, kFloor, -3.5f};  // where he lies, and gets up, after the slip

// Through the open front door the camera watches him come home and trudge up the stairs for his
// nap; then it looks into the kitchen, where his oil pump stands on the counter.
const level::CutScene kOpening{
    {{0.0f, {0, 2.2f, -12}, {0, 1.4f, -5}},
     {2.5f, {0, 1.8f, -7.5f}, {1.5f, 1.6f, 0}},
     {4.5f, {0.5f, 1.8f, -4.5f}, {2, 3.2f, 3.5f}},
     {5.6f, {4.3f, 1.8f, -2.6f}, kPumpAt},
     {6.5f, {6.6f, 1.7f, -3.9f}, kPumpAt}},
    {{Cast::Neighbour,
      {{0.0f, {0, 0, -10}},
       {2.0f, {0, kFloor, -5}},
       {3.0f, {2, kFloor, -1.6f}},
       {5.0f, {2, kUpper, 4.2f}},
       {6.0f, house::kTopOfTheStairs}}}},
};

using Path = std::vector<CutScenePlayer::ActorKey>;

// His way down the stairs and into the oil, `lift` above his feet (at his hand, for what he
// carries).
Path WayDown(Vec3 lift = Vec3(0)) {
    return {{0.0f, Vec3(2, kUpper, 5.2f) + lift},
            {0.6f, Vec3(2, kUpper, 4.4f) + lift},
            {2.6f, Vec3(2, kFloor, -1.0f) + lift},
            {3.2f, kOilSpot + lift}};
}

Path Then(Path path, std::initializer_list<CutScenePlayer::ActorKey> more) {
    path.insert(path.end(), more);
    return path;
}

// From the front of the hall the camera watches him come down the stairs, step in the oil, go
// flying and land on his back; then it finds his apple, rolled off up the hall.
level::CutScene Slip() {
    return {{{0.0f, {2.0f, 1.3f, -5.3f}, {2, 2.8f, 3.5f}},
             {2.2f, {1.0f, 1.4f, -5.0f}, {2, 1.4f, -1}},
             {3.2f, {-0.8f, 1.5f, -4.6f}, {1.8f, 0.6f, -3.0f}},
             {4.6f, {-0.8f, 1.5f, -4.6f}, kFallen + Vec3(0, 0.3f, 0)},
             {5.6f, {-1.2f, 1.3f, 0.4f}, kApple},
             {6.5f, {-1.1f, 1.2f, 0.9f}, kApple}},
            {{Cast::Neighbour, Then(WayDown(), {{3.7f, kFallen + Vec3(0, 0.18f, 0), 90}})},
             {Cast::Player, {{0.0f, kHideSpot}}}}};
}

// His apple: carried down the stairs in his hand, sent flying as he slips, rolling off up the
// hall in the closing shot.
void DroppedApple(LevelSet& set, SceneObject& slip) {
    const Vec3 hand{0.42f, 0.9f, -0.1f};
    SceneObject& apple = set.Prop("Apple", slip, kOilSpot);
    slip.Require<CutScenePlayer>().actors.push_back(
        {apple,
         Then(WayDown(hand), {{3.5f, kOilSpot + Vec3(-0.4f, 1.6f, 0.2f)},
                              {3.9f, kOilSpot + Vec3(-0.9f, 0, 0.6f)},
                              {5.8f, kApple}}),
         false});
}

}  // namespace

void BuildLevel06(LevelSet& set) {
    auto& s = set.Scenario<Level6_CutScene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");

    SceneObject& pump = set.Item("OilPump", "OilPump", kPumpAt);
    pump.SetRotation(Euler(0, -90, 0));
    // The way to the pump is there from the start: nothing else points at it.
    s.OilSteps = set.Trail("OilSteps", {Door("BackDoorway"),
                                        In(Room::Hall, 0.3f, 0.55f),
                                        {0.6f, kFloor, -3},
                                        Door("KitchenDoorway"),
                                        kBesideCounter});
    s.OilSteps->SetActive(true);
    s.MagicEuraForOil = set.Aura("MagicEuraForOil", kOilSpot, 0.7f, Highlight::Mark);
    s.PlayerHideMagicEura = set.Zone<Level6_Cutscene2On>("PlayerHideMagicEura", kHideSpot, 0.7f);
    s.Apple = set.Item("Apple", "Apple", kApple);
    s.Apple->SetActive(false);
    // The apple hint lights the way from the hiding place to where the apple comes to rest.
    SceneObject& appleSteps =
        set.Trail("AppleSteps", {kHideSpot, Door("LowerRoomDoorway"), {-1.3f, kFloor, -1}, kApple});

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", Slip());
    DroppedApple(set, *s.Cutscene2);

    // He is hidden until the slip; then he gets up where he fell, shaken and none too sharp.
    set.Neighbour(
        {.start = kFallen, .heading = 180, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 2});
    set.FromTheYard();
    set.Hints({pump, s.OilSteps, appleSteps, s.Apple});
}

}  // namespace content
