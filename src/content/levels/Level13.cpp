#include "content/levels/LevelBuilders.h"
#include "levels/Level13_CutScene1.h"

// Level 13: the neighbour has bought himself a bubble gun and left it on the hall cabinet while
// he sits in the living room. In at the front, take the gun and blow a bubble at him from the
// living-room door: it takes him up, hangs, and drops him, furious. Then out of the front door
// into the glowing circle before he catches up.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr Vec3 kHallCabinet = house::kHallCabinetAt;
const Vec3 kGunAt = On(kHallCabinet, house::kHallCabinetHeight);
constexpr Vec3 kBesideCabinet{-0.8f, kFloor, -4.4f};
const Vec3 kOnTheSofaSide = In(Room::LowerRoom, 0.25f, 0.5f);

// From the garden the camera slips in at the front door, finds the bubble gun on the hall
// cabinet, and turns into the living room, where he sits waiting for his programme.
const level::CutScene kOpening{
    {{0.0f, {1.5f, 2.4f, -13}, house::kMainDoorLook},
     {2.0f, {0.4f, 1.8f, -7.2f}, house::kMainDoorLook},
     {3.2f, {0.3f, 1.7f, -4.6f}, kGunAt},
     {4.6f, {-0.6f, 1.7f, -3.4f}, kGunAt},
     {6.2f, {-1.2f, 1.8f, -2.2f}, kOnTheSofaSide + Vec3(0, 1.1f, 0)}},
    {{Cast::Neighbour, {{0.0f, kOnTheSofaSide}}}},
};

}  // namespace

void BuildLevel13(LevelSet& set) {
    auto& s = set.Scenario<Level13_CutScene1>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.MainDoor = set.Marker("MainDoor", Door("MainDoorway"));
    SceneObject& gun = set.Item("BubbleGun", "BubbleGun", kGunAt);
    gun.SetRotation(Euler(0, 90, 0));
    gun.Require<OutlineHighlight>().SetEnabled(true);
    set.Trail("footStep", {Door("MainDoorway"), kBesideCabinet, In(Room::Hall, 0.3f, 0.3f),
                           Door("LowerRoomDoorway")})
        .SetActive(true);
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", house::kFrontDoorStep, 1.2f);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    set.Prop("BubbleGun", *s.Cutscene1, kGunAt).SetRotation(Euler(0, 90, 0));

    // On his sofa he notices only someone who comes right up to him.
    set.Neighbour({.start = kOnTheSofaSide,
                   .heading = 90,
                   .chaseDistance = 3.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1});
    set.FromTheGate();
}

}  // namespace content
