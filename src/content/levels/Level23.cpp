#include "levels/Level23.h"
#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "platform/Navigation.h"

// Level 23: the kids' ball is shut in his living room, behind the lower door, and the kids wait
// at that door while he potters about his junk room upstairs. Slip in at the back door and press
// the fire alarm in the kitchen: he runs out of the house and away for good, and the kids come
// back in. Open the lower door for them and step into the glow by their ball: the front door
// opens and they run off home with it, and he comes back to find his living room empty.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kInTheJunkRoom{9.6f, kUpper, -1.0f};
constexpr Vec3 kGone{-0.5f, 0, 15.0f};                 // past the gate at the end of the yard
const Vec3 kBall = In(Room::LowerRoom, 0.62f, 0.75f);  // on the floor, in sight of the door
constexpr Vec3 kFirstWaits{-0.7f, kFloor, -1.5f};  // either side of the lower door, out of its way
constexpr Vec3 kSecondWaits{-0.7f, kFloor, -3.6f};
constexpr Vec3 kKidsDoor{-2.0f, 1.1f, -2.5f};  // what the camera looks at: the lower door
constexpr Vec3 kBeforeTheLowerDoor{-1.0f, kFloor, -2.5f};  // in the hall, between the kids

// The kids wait at his living-room door; upstairs he potters about his junk room; in the kitchen
// the fire alarm hangs on the wall.
const level::CutScene kOpening{
    {{0.0f, {0.8f, 1.8f, 0.6f}, kKidsDoor},
     {2.4f, {0.6f, 1.6f, -0.3f}, kKidsDoor},
     {2.5f, {9.0f, 4.7f, 5.2f}, {10, 4.0f, 2}},
     {4.8f, {9.5f, 4.5f, 4.4f}, kInTheJunkRoom + Vec3(0, 0.9f, 0)},
     {4.9f, {4.0f, 1.7f, -2.4f}, house::kFireAlarmAt},
     {6.5f, {4.3f, 1.5f, -1.9f}, house::kFireAlarmAt}},
    {},
};

// The alarm rings; he comes down the stairs at a run and out of the back door across the yard,
// and once he is gone the kids creep back in to the lower door.
const level::CutScene kAlarm{
    {{0.0f, {4.4f, 1.6f, -2.3f}, house::kFireAlarmAt},
     {1.4f, {4.6f, 1.5f, -1.7f}, house::kFireAlarmAt},
     {1.5f, {2.6f, 1.7f, -4.8f}, {2, 2.2f, 2}},
     {3.2f, {1.0f, 1.7f, -4.6f}, {-0.5f, 1.2f, 6}},
     {3.3f, {1.8f, 1.7f, 12.8f}, {-0.5f, 1.2f, 6}},
     {4.6f, {2.0f, 1.8f, 13.2f}, {-0.5f, 1.0f, 13}},
     {4.7f, {0.8f, 1.7f, 1.5f}, {-0.5f, 1.2f, 6}},
     {7.0f, {0.8f, 1.7f, 0.5f}, kKidsDoor}},
    {{Cast::Neighbour,
      {{0.0f, kInTheJunkRoom},
       {1.5f, {2.0f, kUpper, 4.8f}},
       {2.6f, {2.0f, kFloor, -1.8f}},
       {2.9f, {0.0f, kFloor, -1.2f}},
       {3.6f, {-0.5f, kFloor, 5.5f}},
       {4.6f, kGone}}},
     {Cast::Child,
      {{0.0f, {3.5f, 0, 13.5f}},
       {4.7f, {3.5f, 0, 13.5f}},
       {5.8f, {-0.4f, kFloor, 5}},
       {7.0f, kFirstWaits}}},
     {Cast::Child,
      {{0.0f, {-3.5f, 0, 13.5f}},
       {4.9f, {-3.5f, 0, 13.5f}},
       {6.0f, {-0.6f, kFloor, 5.2f}},
       {7.0f, kSecondWaits}}}},
};

// The front door stands open; the kids run out of the living room with their ball, down the path
// and through the gate.
const level::CutScene kRunHome{
    {{0.0f, {2.5f, 1.7f, -11}, house::kMainDoorLook},
     {2.6f, {2.7f, 1.8f, -11.4f}, house::kMainDoorLook},
     {4.5f, {3, 2.1f, -12}, {0, 0.8f, -18}}},
    {{Cast::Child,
      {{0.0f, kBall + Vec3(0.5f, 0, 0)},
       {1.2f, Door("LowerRoomDoorway")},
       {2.0f, {0, kFloor, -4.5f}},
       {2.8f, house::kFrontDoorStep},
       {4.5f, house::kGatePoint}}},
     {Cast::Child,
      {{0.0f, kBall + Vec3(-0.4f, 0, 0.4f)},
       {1.5f, Door("LowerRoomDoorway")},
       {2.3f, {0.4f, kFloor, -4.8f}},
       {3.1f, house::kFrontDoorStep + Vec3(0.5f, 0, 0)},
       {4.5f, house::kGatePoint + Vec3(1, 0, 0)}}}},
};

// He comes home round the house and stops dead at his open front door; the kids wave from
// beyond the gate.
const level::CutScene kHomeAgain{
    {{0.0f, {0.9f, 1.7f, -3.2f}, {-0.5f, 1.2f, -12}}, {4.0f, {0.8f, 1.8f, -3.6f}, {0, 1.4f, -9}}},
    {{Cast::Neighbour, {{0.0f, {-9.5f, 0, -9}}, {2.6f, {-1.0f, 0, -8.5f}}, {4.0f, {0, 0, -7.6f}}}},
     {Cast::Child, {{0.0f, house::kGatePoint + Vec3(-1, 0, -1.5f)}}},
     {Cast::Child, {{0.0f, house::kGatePoint + Vec3(1, 0, -1.5f)}}}},
};

// The kids as they wait at the lower door, facing it.
SceneObject& Kids(LevelSet& set) {
    SceneObject& kids = set.Marker("Kids", Door("LowerRoomDoorway"));
    for (Vec3 at : {kFirstWaits, kSecondWaits}) {
        SceneObject& kid = set.Actor(Cast::Child, kids);
        kid.SetPosition(at);
        kid.SetRotation(Euler(0, -90, 0));
    }
    kids.SetActive(false);
    return kids;
}

// Their ball, a bright sphere, `at` in `parent`'s own space (where its bottom rests).
SceneObject& Ball(LevelSet& set, SceneObject& parent, Vec3 at) {
    SceneObject& ball = set.world.CreateObject("Ball", &parent);
    ball.SetLocalPosition(at + Vec3(0, 0.14f, 0));
    ball.SetLocalScale(Vec3(0.28f));
    auto& look = ball.AddComponent<MeshRenderer>();
    look.primitive = Primitive::Sphere;
    look.color = Color(0.95f, 0.3f, 0.2f, 1);
    return ball;
}

// The way through the lower door for anyone the navigation leads, shown when it opens.
SceneObject& ThroughTheLowerDoor(LevelSet& set) {
    SceneObject& holder = set.Marker("OffMeshLink", Door("LowerRoomDoorway"));
    holder.AddComponent<NavLinkGroup>();
    SceneObject& way = set.world.CreateObject("ThroughTheDoor", &holder);
    way.SetPosition(Door("LowerRoomDoorway"));
    auto& link = way.AddComponent<NavLink>();
    link.start = Vec3(0.9f, 0, 0);  // the hall side
    link.end = Vec3(-0.9f, 0, 0);   // the living-room side
    link.width = 1.2f;
    holder.SetActive(false);
    return holder;
}

}  // namespace

void BuildLevel23(LevelSet& set) {
    auto& s = set.Scenario<Level23>();
    s.ClosedUpperMostRightRoomDoor = set.House("Doors/ClosedUpperMostRightRoomDoor");
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");

    house::FixtureDoor(set.world, set.root, "LowerDoor", "LowerDoor",
                       house::Doorway("ClosedLowerRoomDoor"), Room::LowerRoom,
                       house::palette::kDoor);
    set.FireAlarm("FireAlarm", house::kFireAlarmAt);
    s.alarm_FootStep = set.Trail("alarm_FootStep", {house::kBackDoorStep,
                                                    Door("BackDoorway"),
                                                    {0.8f, kFloor, 0.5f},
                                                    Door("KitchenDoorway"),
                                                    house::kBeforeTheFireAlarm});
    // Once the alarm has rung, from where the player stands back to the kids at the lower door.
    s.lowerDoor_FootStep = set.Trail("lowerDoor_FootStep", {house::kBeforeTheFireAlarm,
                                                            Door("KitchenDoorway"),
                                                            {0.4f, kFloor, -2.5f},
                                                            kBeforeTheLowerDoor});
    s.Kids = Kids(set);
    s.MagicEura = set.Goal("MagicEura", kBall + Vec3(0.6f, 0, 0), 0.8f);
    Ball(set, *s.MagicEura, Vec3(-0.6f, 0, 0));
    s.OffMeshLink = ThroughTheLowerDoor(set);
    s.EnemyTransFormPosition = set.Marker("EnemyTransFormPosition", kGone);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kAlarm);
    set.AlarmBell(*s.Cutscene2, house::kFireAlarmAt);
    s.Cutscene3 = set.CutScene("Cutscene3", kRunHome);
    // The first of them carries it off under his arm.
    Ball(set, *s.Cutscene3->FindChild("ChildActor"), Vec3(0.3f, 0.45f, 0.15f));
    s.Cutscene4 = set.CutScene("Cutscene4", kHomeAgain);

    // Upstairs among his junk he hears only someone close by.
    set.Neighbour({.start = kInTheJunkRoom,
                   .heading = 180,
                   .chaseDistance = 3,
                   .patrolMin = 0.5f,
                   .patrolMax = 1.5f});
    set.FromTheYard();
}

}  // namespace content
