#include "levels/Level25.h"
#include "content/levels/LevelBuilders.h"

// Level 25, the last: the kids move away today, and each wants to leave the neighbour a goodbye
// surprise while he dozes on his sofa. They wait in the back yard and follow the player wherever
// he goes. Silent save points lead in at the back door, up the stairs to the glow in his bedroom,
// where the boy waves goodbye and stays, and back down to the glow by his fridge, where the girl
// does the same; two seconds later the game is won.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kBoyWaits{-1.8f, 0, 10.2f};  // in the yard, either side of the player's way in
constexpr Vec3 kGirlWaits{0.8f, 0, 10.2f};
constexpr Vec3 kOnHisSofa{-6.4f, kFloor, -2.8f};
const Vec3 kBedroomGoal = In(Room::UpperRightRoom, 0.45f, 0.45f);
constexpr Vec3 kFridgeGoal{10.2f, kFloor, -1.3f};
constexpr Vec3 kFootOfTheStairs{2.0f, kFloor, -1.9f};
constexpr Vec3 kByTheKitchenDoor{1.6f, kFloor, -3.6f};
constexpr Vec3 kInTheBedroomDoor{3.8f, kUpper, -3.0f};

// How the kids keep up: they run after a player within fourteen metres, at nearly his walk.
constexpr float kFollowDistance = 14;  // metres
constexpr float kKidsRun = 7;          // metres per second

// The kids wait in the back yard; the camera looks in at him dozing in front of his television,
// then up at his bedroom and across his kitchen to the fridge.
const level::CutScene kOpening{
    {{0.0f, {3.4f, 1.5f, 8.4f}, {-0.5f, 0.9f, 10.2f}},
     {2.2f, {3.0f, 1.6f, 8.0f}, {-0.5f, 1.0f, 10.5f}},
     {2.3f, {-3.0f, 1.8f, -0.6f}, kOnHisSofa + Vec3(0, 0.9f, 0)},
     {4.3f, {-3.3f, 1.7f, -1.0f}, kOnHisSofa + Vec3(0, 0.9f, 0)},
     {4.4f, {3.9f, 4.6f, -0.6f}, kBedroomGoal},
     {5.8f, {4.2f, 4.5f, -0.8f}, kBedroomGoal},
     {5.9f, {5.0f, 1.8f, -0.8f}, kFridgeGoal},
     {7.2f, {5.6f, 1.7f, -1.0f}, kFridgeGoal}},
    {{Cast::Child, {{0.0f, kGirlWaits}}}, {Cast::Child, {{0.0f, kBoyWaits}}}},
};

// Both kids in a group the scenario shows when play starts. Children are cast in pairs, a girl
// and then a boy, so the girl is made first.
SceneObject& Kids(LevelSet& set, Level25& s) {
    SceneObject& kids = set.Marker("Kids", house::kBackDoorStep);
    s.GirlKid = set.Follower("GirlKid", kids,
                             {.start = kGirlWaits,
                              .heading = 180,
                              .followDistance = kFollowDistance,
                              .runSpeed = kKidsRun});
    s.BoyKid = set.Follower("BoyKid", kids,
                            {.start = kBoyWaits,
                             .heading = 180,
                             .followDistance = kFollowDistance,
                             .runSpeed = kKidsRun});
    kids.SetActive(false);
    return kids;
}

}  // namespace

void BuildLevel25(LevelSet& set) {
    auto& s = set.Scenario<Level25>();
    s.Kids = Kids(set, s);

    set.Goal("BedroomGoal", kBedroomGoal, 0.8f).SetActive(true);
    set.Goal("FridgeGoal", kFridgeGoal, 0.8f).SetActive(true);
    SceneObject& toTheFridge =
        set.Trail("ToTheFridge",
                  {kByTheKitchenDoor, Door("KitchenDoorway"), {6.0f, kFloor, -1.2f}, kFridgeGoal});
    // From the boy's goodbye round the stairwell and down the stairs to the last save point.
    s.downstairs_FootStep = set.Trail("downstairs_FootStep", {kBedroomGoal,
                                                              Door("UpperRightRoomDoorway"),
                                                              {0.3f, kUpper, -2.0f},
                                                              {0.3f, kUpper, 5.2f},
                                                              house::kTopOfTheStairs,
                                                              {2.0f, kFloor, -1.5f},
                                                              kByTheKitchenDoor});
    set.SavePoints("CheckPoints",
                   {house::kBackDoorStep, kFootOfTheStairs, house::kTopOfTheStairs,
                    kInTheBedroomDoor, kByTheKitchenDoor},
                   toTheFridge);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    // Dozing in front of his television, he wakes only for someone close by.
    set.Neighbour({.start = kOnHisSofa,
                   .heading = -90,
                   .chaseDistance = 3,
                   .patrolMin = 0.5f,
                   .patrolMax = 1.5f});
    set.FromTheYard();
}

}  // namespace content
