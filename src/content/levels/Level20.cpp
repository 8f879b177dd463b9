#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/Level20_CutScene1.h"

// Level 20: the neighbour has taken his front door off to paint it out in the front garden. Slip
// in at the back door, take the bubble gun from the kitchen table, step out of the empty doorway
// onto the garden path and blow him a bubble: it takes him up, and when it lets him go he comes
// running, so back through the house and out of the back door to the glowing circle in the yard.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kGunAt = On(house::kKitchenTableAt, house::kTableHeight);
constexpr Vec3 kTrestles{6.5f, 0, -14.5f};  // where he paints his door
constexpr Vec3 kPainting{5.6f, 0, -14.0f};  // where he stands to paint it
constexpr Vec3 kWayOut = house::kBackDoorStep;

// In the kitchen the camera finds the bubble gun on the table, and through the hall his front
// door, the last time it is there; then, out in the front garden, him at his trestles with a
// paint brush.
const level::CutScene kOpening{
    {{0.0f, {4.6f, 1.7f, -4.6f}, kGunAt},
     {1.4f, {5.4f, 1.6f, -4.2f}, kGunAt},
     {2.2f, {3.6f, 1.7f, -2.4f}, house::kMainDoorLook},
     {2.8f, {-2.5f, 2.0f, -9.5f}, kPainting + Vec3(0, 1.2f, 0)},
     {6.5f, {-1.0f, 1.8f, -10.0f}, kTrestles + Vec3(0, 0.8f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, kPainting}, {4.0f, kPainting + Vec3(0.5f, 0, 0.3f)}, {6.5f, kPainting}}}},
};

// The door he took off, lying across two trestles in the front garden.
void DoorOnTrestles(LevelSet& set) {
    SceneObject& door = set.Marker("DoorOnTrestles", kTrestles);
    for (float dz : {-0.8f, 0.8f}) {
        house::Block(set.world, door, "Trestle", kTrestles + Vec3(0, 0.35f, dz),
                     Vec3(1.2f, 0.7f, 0.15f), house::palette::kLightWood, house::Solid::None);
    }
    house::Block(set.world, door, "Door", kTrestles + Vec3(0, 0.74f, 0),
                 Vec3(house::kDoorWidth - 0.3f, 0.08f, house::kDoorHeight),
                 house::palette::kMainDoor, house::Solid::None);
}

}  // namespace

void BuildLevel20(LevelSet& set) {
    auto& s = set.Scenario<Level20_CutScene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.MainDoor = set.House("Doors/OpenMainDoor");

    DoorOnTrestles(set);
    set.Item("BubbleGun", "BubbleGun", kGunAt);
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", kWayOut, 1.2f);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);

    // Busy with his paint brush, he notices only someone who comes right up to him.
    set.Neighbour({.start = kPainting,
                   .heading = 120,
                   .chaseDistance = 2.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1});
    set.FromTheYard();
}

}  // namespace content
