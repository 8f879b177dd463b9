#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/Level7_CutScene1.h"
#include "levels/QuakeProps.h"
#include "neighbour/PlayNextScene.h"

// Level 14: the neighbour is clearing out his junk room upstairs. Creep up through the study to
// peek in at its door: he comes out, shuts it, and goes down to guard his front door, leaving a
// bottle on the study desk. Throw the bottle at him and he flees out of the back, the front door
// opens and the house shakes with an earthquake; then out of the front door into the glowing
// circle. A bottle that misses loses the level.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
const Vec3 kInTheJunkRoom = In(Room::UpperMostRightRoom, 0.5f, 0.35f);
const Vec3 kDeskTop = On(Vec3(8.6f, kUpper, 5.5f), 0.76f);  // the study's desk, by the computer
constexpr Vec3 kPeekSpot{10, kUpper, 3.6f};           // in the study, before the junk-room door
constexpr Vec3 kByTheFrontDoor{0.6f, kFloor, -4.4f};  // where he stands guard
constexpr Vec3 kOutOfTheBack{-0.5f, 0, 12};           // where he runs to, frightened
constexpr Vec3 kHallCabinet = house::kHallCabinetAt;

// From the yard the camera climbs to the study window and finds him in the junk room beyond,
// rummaging through his boxes with the door wide open.
const level::CutScene kOpening{
    {{0.0f, {-0.5f, 4, 16}, house::kBackWallLook},
     {2.5f, {4.5f, 4.6f, 5.0f}, {10, kUpper + 1.2f, 2}},
     {5.0f, {8.6f, 4.7f, 4.8f}, kInTheJunkRoom + Vec3(0, 1.1f, 0)},
     {6.5f, {9.4f, 4.7f, 4.2f}, kInTheJunkRoom + Vec3(0, 1.0f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, kInTheJunkRoom + Vec3(-1.2f, 0, 0)},
       {3.0f, kInTheJunkRoom + Vec3(1.0f, 0, -0.8f)},
       {6.5f, kInTheJunkRoom}}}},
};

// He comes out of the junk room, shuts it behind him and goes down to stand by the front door;
// the camera finds the bottle he left on the study desk, then the way out beyond the front door.
const level::CutScene kGuard{
    {{0.0f, {6.0f, 4.6f, 4.8f}, {10, kUpper + 1.1f, 2}},
     {2.0f, {4.0f, 4.5f, 4.6f}, house::kTopOfTheStairs + Vec3(0, 1, 0)},
     {4.0f, {-0.6f, 2.2f, -1.6f}, kByTheFrontDoor + Vec3(0, 1.1f, 0)},
     {5.0f, {7.4f, 4.5f, 4.0f}, kDeskTop},
     {6.5f, {7.8f, 4.4f, 4.4f}, kDeskTop},
     {7.5f, {0, 2.4f, -10}, house::kFrontDoorStep}},
    {{Cast::Neighbour,
      {{0.0f, {10, kUpper, 1.2f}},
       {0.8f, {10, kUpper, 3.2f}},
       {2.0f, house::kTopOfTheStairs},
       {3.2f, {2, kFloor, -1.5f}},
       {4.5f, kByTheFrontDoor}}}},
};

// The things that rattle when the earthquake comes: a vase on the hall cabinet, a lamp shade, a
// stack of books by the study desk.
QuakeProps& Rattles(LevelSet& set) {
    SceneObject& root = set.root;
    std::vector<ObjectRef> props = {
        house::Block(set.world, root, "Vase", On(kHallCabinet, 1.05f), Vec3(0.18f, 0.3f, 0.18f),
                     house::palette::kGlass, house::Solid::None),
        house::Shape(set.world, root, "LampShade", Primitive::Cylinder,
                     {0.5f, kFloor + 2.45f, -2.5f}, Vec3(0.32f, 0.16f, 0.32f),
                     house::palette::kWarmLight, house::Solid::None),
        house::Block(set.world, root, "Books", On(Vec3(7.4f, kUpper, 5.6f), 0.76f),
                     Vec3(0.3f, 0.22f, 0.22f), house::palette::kRedFabric, house::Solid::None),
    };
    auto& rattles = root.AddComponent<QuakeProps>();
    rattles.props = std::move(props);
    rattles.SetEnabled(false);
    return rattles;
}

}  // namespace

void BuildLevel14(LevelSet& set) {
    auto& s = set.Scenario<Level7_CutScene1>();
    s.MainCamera = set.refs.player->FindDescendant("PlayerCamera");
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.OpenUpperMostRightRoomDoor = set.House("Doors/OpenUpperMostRightRoomDoor");
    s.ClosedUpperMostRightRoomDoor = set.House("Doors/ClosedUpperMostRightRoomDoor");
    s.EnemyTransFormPosition = set.Marker("EnemyTransFormPosition", kByTheFrontDoor);
    s.GotoFealFearPointEnemy = set.Marker("GotoFealFearPointEnemy", kOutOfTheBack);
    s.Bottle = set.Item("Bottle", "WaterBottle", kDeskTop);
    s.Bottle->Require<OutlineHighlight>().SetEnabled(true);
    s.Bottle->SetActive(false);
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", house::kFrontDoorStep, 1.2f);
    // The rumble of the earthquake, played from the level.
    set.root.AddComponent<AudioSource>().clip = "earthquake";
    Rattles(set);

    // The spot to peek in from: walking in brings him out (cut scene 2), once, and the glow and
    // the footprints that lead to it go with it.
    SceneObject& peek = set.TriggerVolume("PeekHere", kPeekSpot, Vec3(1.4f, 2, 1.4f));
    peek.AddComponent<PlayNextScene>();
    SceneObject& glow = set.Aura("Glow", kPeekSpot, 0.7f, Highlight::Mark);
    glow.SetParent(&peek);
    glow.SetActive(true);
    set.Trail("footStep", {Door("BackDoorway"),
                           In(Room::Hall, 0.5f, 0.6f),
                           {2, kFloor, -1.5f},
                           house::kTopOfTheStairs,
                           Door("UpperRoomWithStairsDoorway"),
                           {7, kUpper, 4.0f},
                           kPeekSpot})
        .SetParent(&peek);
    peek.FindChild("footStep")->SetActive(true);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kGuard);
    set.Prop("WaterBottle", *s.Cutscene2, kDeskTop);

    // Busy with his boxes he notices only someone who walks into the junk room; on guard at the
    // front door he keeps a sharper watch.
    set.Neighbour({.start = kInTheJunkRoom,
                   .heading = 90,
                   .chaseDistance = 3,
                   .patrolMin = 0.5f,
                   .patrolMax = 1.5f,
                   .fleesTo = kOutOfTheBack});
    set.FromTheYard();
}

}  // namespace content
