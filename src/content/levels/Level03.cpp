#include "content/levels/LevelBuilders.h"
#include "levels/Level3_CutScene1.h"

// Level 3: the neighbour is watching television in the living room. Slip in at the back door and
// take the napkin from the dining table; a sneeze into it brings him out into the hall to look.
// Take the water bottle from the kitchen counter and throw it at him from the kitchen door: a hit
// dazes him and sends him out of his own front door. A miss gets one more bottle; a second miss
// loses the level.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kNapkinAt = On(house::kDiningTableAt, house::kTableHeight);
constexpr Vec3 kBesideTable{7.0f, kFloor, 2.3f};  // where the player stands to take the napkin
const Vec3 kBottleAt = On(house::kKitchenCounterAt + Vec3(0, 0, 0.2f), house::kCounterHeight);
const Vec3 kSecondBottleAt = kBottleAt + Vec3(0.6f, 0, 0);
constexpr Vec3 kBesideCounter = house::kBesideTheCounter;
constexpr Vec3 kThrowFrom{4.4f, kFloor, -3.0f};  // in the kitchen, looking out into the hall
const Vec3 kTelevision = In(Room::LowerRoom, 0.5f, 0.5f);
constexpr Vec3 kInTheHall{1.0f, kFloor, -3.2f};  // where the sneeze brings him
constexpr Vec3 kFlight = house::kFlightDownThePath;

// From the back door the camera watches him amble up the hall into the living room to his
// television; then it finds the napkin on the dining table.
const level::CutScene kOpening{
    {{0.0f, {-0.5f, 1.8f, 5.0f}, {-0.5f, 1.2f, -2.5f}},
     {3.5f, {-0.4f, 1.8f, 3.5f}, {-3.5f, 1.1f, -2.5f}},
     {3.9f, {4.6f, 1.6f, 0.9f}, kNapkinAt},
     {6.0f, {5.4f, 1.4f, 1.6f}, kNapkinAt}},
    {{Cast::Neighbour,
      {{0.0f, {0.5f, kFloor, -0.5f}}, {2.4f, {-1.3f, kFloor, -2.5f}}, {3.8f, kTelevision}}}},
};

// Out of the living room he comes, to stand in the hall and listen; then the camera finds the
// water bottle on the kitchen counter.
const level::CutScene kSneeze{
    {{0.0f, {4.3f, 1.7f, -3.0f}, {-2, 1.2f, -2.5f}},
     {2.8f, {4.3f, 1.7f, -3.0f}, kInTheHall + Vec3(0, 1.2f, 0)},
     {3.2f, {6.4f, 1.7f, -3.0f}, kBottleAt},
     {5.0f, {7.3f, 1.6f, -4.1f}, kBottleAt}},
    {{Cast::Neighbour,
      {{0.0f, kTelevision + Vec3(0.5f, 0, 0)}, {1.4f, {-2.0f, kFloor, -2.5f}}, {2.8f, kInTheHall}}},
     {Cast::Player, {{0.0f, kBesideTable}}}},
};

// The bottle the cut scene brings out, outlined with the footprints that lead to it and on to
// the kitchen door, under one group: taking the bottle puts the footprints and the outline away.
SceneObject& Bottle(LevelSet& set, Level3_CutScene1& s) {
    SceneObject& group = set.Marker("WaterBottle", kBottleAt);
    set.Item("Bottle", "WaterBottle", kBottleAt).SetParent(&group);
    s.water_FootStep =
        set.Trail("water_FootStep",
                  {kBesideTable, Door("DiningRoomDoorway"), {9.0f, kFloor, -2.5f}, kBesideCounter});
    s.throwWater_FootStep =
        set.Trail("throwWater_FootStep", {kBesideCounter, {6.0f, kFloor, -3.2f}, kThrowFrom});
    for (SceneObject* trail : {&*s.water_FootStep, &*s.throwWater_FootStep}) {
        trail->SetParent(&group);
        trail->SetActive(true);
    }
    group.AddComponent<OutlineHighlight>().SetEnabled(false);
    group.SetActive(false);
    return group;
}

}  // namespace

void BuildLevel03(LevelSet& set) {
    auto& s = set.Scenario<Level3_CutScene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.UpperRoomDoor = set.House("Doors/ClosedUpperLeftRoomDoor");
    s.OpenUpperRoomMostRight = set.House("Doors/OpenUpperMostRightRoomDoor");
    s.ClosedUpperRoomMostRight = set.House("Doors/ClosedUpperMostRightRoomDoor");
    s.OpenUpperRoomWithStairs = set.House("Doors/OpenUpperRoomWithStairs");
    s.ClosedUpperRoomWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");
    // The sneeze that gives the player away.
    set.root.AddComponent<AudioSource>().clip = "sneeze";

    s.napkin = set.Item("napkin", "Napkin", kNapkinAt);
    s.napkin->Require<OutlineHighlight>().SetEnabled(true);
    // The way to the napkin is there from the start: nothing else points at it.
    s.napkin_FootStep =
        set.Trail("napkin_FootStep",
                  {Door("BackDoorway"), In(Room::Hall, 0.5f, 0.45f), Door("KitchenDoorway"),
                   In(Room::Kitchen, 0.6f, 0.6f), Door("DiningRoomDoorway"), kBesideTable});
    s.napkin_FootStep->SetActive(true);
    s.WaterBottle = Bottle(set, s);
    s.WaterBottle2 = set.Item("WaterBottle2", "WaterBottle", kSecondBottleAt);
    s.WaterBottle2->Require<OutlineHighlight>().SetEnabled(true);
    s.WaterBottle2->SetActive(false);
    s.EnemyTransFormPosition = set.Marker("EnemyTransFormPosition", kInTheHall);
    // Where he flees to; his getting there ends the level.
    s.GotoFealFearPointEnemy = set.NeighbourGoal("GotoFealFearPointEnemy", kFlight, 1.5f);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    set.Prop("Napkin", *s.Cutscene1, kNapkinAt);
    s.Cutscene2 = set.CutScene("Cutscene2", kSneeze);
    set.Prop("WaterBottle", *s.Cutscene2, kBottleAt);

    // Glued to his television he notices only someone who comes close; in the hall, listening,
    // he is no sharper.
    set.Neighbour({.start = kTelevision,
                   .heading = 180,
                   .chaseDistance = 2.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1,
                   .fleesTo = kFlight});
    set.FromTheYard();
    set.Hints({s.napkin, s.napkin_FootStep, s.water_FootStep, s.WaterBottle->FindChild("Bottle")});
}

}  // namespace content
