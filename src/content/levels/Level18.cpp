#include "content/levels/LevelBuilders.h"
#include "levels/Level18_CutScene1.h"
#include "levels/Level18_Cutscene2On.h"

// Level 18: the neighbour has gone out to the shops. Slip in at the back door, take his oil pump
// from the bookshelf in his study upstairs and oil the hall floor outside the living-room door,
// then hide in the kitchen. He comes home by the back door, heads for his television and goes
// flying into the living room; while he lies there the save points lead through the kitchen, out
// of the back door and round the left of the house to the way out in the front garden.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
// On top of the bookshelf in his study: reached for, not looked down at, so it does not pour
// as it is taken.
const Vec3 kPumpAt = On({5.5f, kUpper, 5.3f}, 2.0f);
constexpr Vec3 kOilSpot{-1.2f, kFloor, -2.5f};  // outside the living-room door
constexpr Vec3 kHideSpot{4.5f, kFloor, -2.8f};  // in the kitchen, looking into the hall
constexpr Vec3 kFallen{-2.9f, kFloor, -2.6f};   // where he lands, and gets up
constexpr Vec3 kWayOut{-8, 0, -14};             // in the front garden

// From the yard the camera watches him come out of the back door with his shopping bag and go
// round the house to the front; then it finds his oil pump on the bookshelf in his study.
const level::CutScene kOpening{
    {{0.0f, {1.5f, 1.9f, 12.5f}, {-0.5f, 1.4f, 6}},
     {2.2f, {1.5f, 1.9f, 12.5f}, {6, 1.2f, 8.5f}},
     {4.6f, {4.0f, 2.1f, 12.5f}, {13.5f, 1.2f, 2}},
     {5.0f, {7.5f, kUpper + 1.6f, 3.0f}, kPumpAt},
     {6.5f, {6.8f, kUpper + 1.7f, 3.8f}, kPumpAt}},
    {{Cast::Neighbour,
      {{0.0f, {-0.5f, kFloor, 5.2f}},
       {1.0f, {-0.3f, 0, 7.5f}},
       {2.6f, {7, 0, 9}},
       {4.6f, {14, 0, 2}},
       {5.0f, {14.5f, 0, 0}}}}},
};

// From the kitchen doorway the camera watches him come in at the back door and down the hall,
// step in the oil outside the living-room door and land on his back inside it.
const level::CutScene kSlip{{{0.0f, {3.9f, 1.6f, -2.9f}, {-0.5f, 1.4f, 5}},
                             {2.4f, {3.9f, 1.6f, -2.9f}, kOilSpot + Vec3(0, 1.0f, 0)},
                             {4.2f, {3.6f, 1.5f, -2.9f}, kFallen + Vec3(0, 0.3f, 0)},
                             {5.5f, {3.4f, 1.4f, -2.8f}, kFallen + Vec3(0, 0.3f, 0)}},
                            {{Cast::Neighbour,
                              {{0.0f, {-0.5f, kFloor, 5.8f}},
                               {2.2f, {-0.8f, kFloor, -0.2f}},
                               {3.1f, kOilSpot},
                               {3.6f, kFallen + Vec3(0, 0.18f, 0), 90}}},
                             {Cast::Player, {{0.0f, kHideSpot}}}}};

}  // namespace

void BuildLevel18(LevelSet& set) {
    auto& s = set.Scenario<Level18_CutScene1>();
    s.ClosedUpperRoomRightDoor = set.House("Doors/ClosedUpperRightRoomDoor");
    s.ClosedUpperLeftRoom = set.House("Doors/ClosedUpperLeftRoomDoor");

    SceneObject& pump = set.Item("OilPump", "OilPump", kPumpAt);
    pump.SetRotation(Euler(0, 90, 0));
    s.MagicEuraForOil = set.Aura("MagicEuraForOil", kOilSpot, 0.7f, Highlight::Mark);
    s.PlayerHideMagicEura = set.Zone<Level18_Cutscene2On>("PlayerHideMagicEura", kHideSpot, 0.7f);
    SceneObject& wayOut = set.Goal("LevelCompleteMagicEura", kWayOut, 1.2f);
    s.CheckPoints = set.SavePoints(
        "CheckPoints",
        {{9.8f, kFloor, -1.6f}, {-0.5f, kFloor, 4.5f}, {-3, 0, 10}, {-14, 0, 9}, {-16, 0, -3}},
        wayOut);
    s.CheckPoints->SetActive(false);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kSlip);

    // He is away until the slip; then he gets up where he landed, dazed and none too sharp.
    set.Neighbour({.start = kFallen,
                   .heading = 90,
                   .chaseDistance = 2.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1});
    set.FromTheYard();
}

}  // namespace content
