#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/Level1_Cutscene1.h"

// Level 1: take the white store key from the living room, unlock the kitchen, press the fire
// alarm there, and while the neighbour runs out to the front garden slip out of the back door
// into the glowing circle in the yard.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kKeyAt = On(house::kCoffeeTableAt, house::kCoffeeTableHeight);  // living-room table
constexpr Vec3 kAlarmAt = house::kFireAlarmAt;
constexpr Vec3 kNeighbourAfterAlarm{-8, 0, -13};  // in the front garden, left of the path
constexpr Vec3 kAlarmFloor = house::kBeforeTheFireAlarm;

// The house from the gate, the camera drifting in at the open door to watch the neighbour come
// down the hall and turn into the living room, where the key lies.
const level::CutScene kOpening{
    {{0.0f, {0, 6, -24}, {2, 3, 0}},
     {2.5f, {0, 2.4f, -11}, {0, 1.4f, -6}},
     {4.0f, {0, 1.8f, -7}, house::kHallLook},
     {6.0f, {0.3f, 1.8f, -5.3f}, {-2.5f, 1.1f, -2.5f}}},
    {{Cast::Neighbour,
      {{0.0f, {-0.5f, kFloor, 4.5f}},
       {3.2f, {-0.5f, kFloor, -1.0f}},
       {4.4f, {-1.0f, kFloor, -2.5f}},
       {6.0f, {-3.6f, kFloor, -2.6f}}}},
     {Cast::Player, {{0.0f, house::kGatePoint + Vec3(0.6f, 0, 0.5f)}}}},
};

// The alarm ringing in the kitchen, then the neighbour bolting out of the front door into the
// garden, where he will stand when play resumes.
const level::CutScene kAlarm{
    {{0.0f, {4.6f, 1.6f, -2.4f}, kAlarmAt},
     {1.6f, {4.9f, 1.5f, -1.6f}, kAlarmAt},
     {2.6f, {-3, 2.6f, -10.5f}, house::kMainDoorLook},
     {5.0f, {-3.5f, 2.4f, -9.0f}, kNeighbourAfterAlarm + Vec3(0, 1, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {-0.5f, kFloor, 2.0f}},
       {2.0f, {0, kFloor, -3.5f}},
       {3.0f, {0, 0, -7.5f}},
       {5.0f, kNeighbourAfterAlarm}}}},
};

}  // namespace

void BuildLevel01(LevelSet& set) {
    auto& s = set.Scenario<Level1_Cutscene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.StoreRoomDoor = set.House("Doors/StoreRoomDoorHinge/StoreRoomDoor");

    s.HintKey = set.Item("HintKey", "StoreKeyWhite", kKeyAt);
    s.HintKey->Require<AudioSource>().clip = "pickup_key";
    s.lockDoor = house::FixtureDoor(set.world, set.root, "lockDoor", "DoorWithKey",
                                    house::Doorway("ClosedKitchenDoor"), Room::Kitchen,
                                    house::palette::kDoor);
    s.panel = set.FireAlarm("panel", kAlarmAt);
    s.panelParticle = set.Effect("panelParticle", kAlarmAt + Vec3(0, 0, -0.2f), look::kPanelGlow);

    s.fireAlarm_FootStep = set.Trail(
        "fireAlarm_FootStep",
        {Door("MainDoorway"), In(Room::Hall, 0.44f, 0.23f), Door("KitchenDoorway"), kAlarmFloor});
    s.escape_FootStep = set.Trail("escape_FootStep",
                                  {kAlarmFloor, Door("KitchenDoorway"), In(Room::Hall, 0.4f, 0.5f),
                                   Door("BackDoorway"), house::kBackDoorStep});
    s.LevelCompleteMagicEuraParticle =
        set.Goal("LevelCompleteMagicEuraParticle", house::kBackDoorStep + Vec3(0, 0, 1.5f));
    s.EnemyTransFormPosition = set.Marker("EnemyTransFormPosition", kNeighbourAfterAlarm);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kAlarm);
    set.AlarmBell(*s.Cutscene2, kAlarmAt);

    // Indoors he notices a player who comes within a room's width, and ambles about the ground
    // floor rather than the whole garden.
    set.Neighbour({.start = In(Room::DiningRoom, 0.72f, 0.67f),
                   .heading = -90,
                   .chaseDistance = 4,
                   .patrolMin = 2,
                   .patrolMax = 6});
    // Between the opening and the player's entrance the view rests at the gate, where the
    // player will stand.
    set.FromTheGate();
    set.Hints({s.HintKey});
}

}  // namespace content
