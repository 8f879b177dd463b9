#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/Level2_CutScene1.h"
#include "neighbour/DetectEnemy1.h"
#include "platform/Physics.h"

// Level 2: the neighbour keeps his water gun in the living room and shuts the door on it. While
// he potters in the kitchen, slip in at the back door and open the living-room door. He hears it
// and comes out into the hall; grab the gun from the coffee table and soak him, and he runs out
// of his own front door.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kGunAt = On(house::kCoffeeTableAt, house::kCoffeeTableHeight);
const Vec3 kKitchen = In(Room::Kitchen, 0.45f, 0.3f);
constexpr Vec3 kAtTheDoor{-0.9f, kFloor, -2.5f};  // in the hall, where the player opens it
constexpr Vec3 kWatched{-1.0f, kFloor, -2.5f};    // the hall in front of the door he guards
constexpr Vec3 kInTheHall{1.6f, kFloor, -3.6f};   // where the noise brings him
constexpr Vec3 kFlight = house::kFlightDownThePath;

// His water gun on the living-room table; then, from the hall, the neighbour shuts the door on
// it and goes off to the kitchen.
const level::CutScene kOpening{
    {{0.0f, {-3.0f, 1.5f, -0.4f}, kGunAt + Vec3(0, 0.6f, 0)},
     {1.9f, {-3.6f, 1.3f, -1.3f}, kGunAt + Vec3(0, 0.5f, 0)},
     {2.0f, {1.0f, 1.7f, 0.3f}, {-2, 1.1f, -2.5f}},
     {4.0f, {0.5f, 1.7f, 0.0f}, house::kKitchenDoorLook},
     {6.0f, {1.2f, 1.8f, -1.5f}, kKitchen + Vec3(0, 1.1f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {-1.3f, kFloor, -2.5f}},
       {2.4f, {-1.2f, kFloor, -2.6f}},
       {4.2f, {3.0f, kFloor, -3.0f}},
       {6.0f, kKitchen}}}},
};

// Through the open door the camera finds the gun; then the neighbour comes out of the kitchen to
// see what the noise was, and stops in the hall.
const level::CutScene kDoorOpened{
    {{0.0f, {0.8f, 2.0f, -2.6f}, kGunAt},
     {1.8f, {-0.6f, 1.8f, -2.6f}, kGunAt},
     {1.9f, {-1.2f, 1.7f, 0.5f}, house::kKitchenDoorLook},
     {4.5f, {-1.0f, 1.7f, 0.2f}, kInTheHall + Vec3(0, 1.2f, 0)}},
    {{Cast::Neighbour, {{0.0f, kKitchen}, {2.2f, {3.4f, kFloor, -3.1f}}, {3.6f, kInTheHall}}}},
};

// The hall in front of the door: while he stands in it, opening the door gives nothing away.
SceneObject& DoorWatch(LevelSet& set) {
    SceneObject& watch = set.TriggerVolume("DoorWatch", kWatched, Vec3(2, 2, 3));
    watch.AddComponent<DetectEnemy1>();
    return watch;
}

}  // namespace

void BuildLevel02(LevelSet& set) {
    auto& s = set.Scenario<Level2_CutScene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.OpenUpperMostRightRoomDoor = set.House("Doors/OpenUpperMostRightRoomDoor");
    s.ClosedUpperMostRightRoomDoor = set.House("Doors/ClosedUpperMostRightRoomDoor");

    house::FixtureDoor(set.world, set.root, "GunRoomDoor", "SimpleDoor",
                       house::Doorway("ClosedLowerRoomDoor"), Room::LowerRoom,
                       house::palette::kDoor);
    DoorWatch(set);
    s.waterGun = set.Item("waterGun", "WaterGUn", kGunAt);
    s.waterGun->SetRotation(Euler(0, 90, 0));
    s.waterGun->Require<OutlineHighlight>().SetEnabled(true);
    s.waterGun->SetActive(false);
    // The way to the gun is there from the start: up the hall to his door and in to the table.
    s.waterGun_FootStep = set.Trail("waterGun_FootStep", {Door("BackDoorway"),
                                                          In(Room::Hall, 0.3f, 0.5f),
                                                          kAtTheDoor,
                                                          Door("LowerRoomDoorway"),
                                                          {-4.6f, kFloor, -2.2f}});
    s.waterGun_FootStep->SetActive(true);
    s.EnemyTransFormPosition = set.Marker("EnemyTransFormPosition", kInTheHall);
    // Where he flees to; his getting there ends the level.
    s.GotoFealFearPointEnemy = set.NeighbourGoal("GotoFealFearPointEnemy", kFlight, 1.5f);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    set.Prop("WaterGUn", *s.Cutscene1, kGunAt);
    s.Cutscene2 = set.CutScene("Cutscene2", kDoorOpened);
    set.Prop("WaterGUn", *s.Cutscene2, kGunAt);

    // In the kitchen he notices only someone who comes right up to him.
    set.Neighbour(
        {.start = kKitchen, .heading = -90, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 2});
    // The one the player meets with the gun: he stands in the hall where the noise brought him,
    // and comes for a player who gets within a few steps.
    s.EnemyForGun = set.SecondNeighbour("EnemyForGun", {.start = kInTheHall,
                                                        .heading = -90,
                                                        .chaseDistance = 3,
                                                        .patrolMin = 0.5f,
                                                        .patrolMax = 1,
                                                        .fleesTo = kFlight});
    set.FromTheYard();
    set.Hints({s.waterGun});
}

}  // namespace content
