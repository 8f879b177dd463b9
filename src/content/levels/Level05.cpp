#include "content/levels/LevelBuilders.h"
#include "levels/Level5_CutScene1.h"

// Level 5: a power cut. In the dark house take the torch from the hall, find its two batteries
// (one on the living-room table, one on the desk in the study upstairs), and once it shines
// follow the footprints out of the back door into the glowing circle in the yard.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kHallCabinet = house::kHallCabinetAt;
constexpr Vec3 kBesideCabinet{-0.8f, kFloor, -4.4f};
constexpr Vec3 kStudyDesk{8.5f, kUpper + 0.76f, 5.3f};
constexpr Vec3 kInStudy{8.5f, kUpper, 4.3f};
const Vec3 kKitchen = In(Room::Kitchen, 0.5f, 0.5f);
constexpr Vec3 kGoal{-0.5f, 0, 9};

// The dark house from the yard; through the back door the camera finds the torch on the hall
// cabinet while the neighbour shuffles off into the kitchen.
const level::CutScene kOpening{
    {{0.0f, {-0.5f, 3.5f, 15}, house::kBackWallLook},
     {2.0f, {-0.5f, 1.8f, 7.5f}, {-0.5f, 1.2f, 0}},
     {4.0f, {-0.4f, 1.7f, 1}, On(kHallCabinet, house::kHallCabinetHeight)},
     {5.0f, {0.2f, 1.7f, 0}, {3, 1.1f, -3}}},
    {{Cast::Neighbour,
      {{0.0f, {0, kFloor, 2}},
       {2.5f, {1.5f, kFloor, -2.5f}},
       {4.0f, {3.5f, kFloor, -3}},
       {5.0f, kKitchen}}}},
};

}  // namespace

void BuildLevel05(LevelSet& set) {
    auto& s = set.Scenario<Level5_CutScene1>();
    s.DirectionalLight = set.world.Find("Sun");
    s.ClosedUpperRoomWithStairs = set.House("Doors/ClosedUpperRoomWithStairs");
    set.LightsOut();

    SceneObject& torch = set.Item("Torch", "Torch", On(kHallCabinet, house::kHallCabinetHeight));
    torch.SetRotation(Euler(0, 90, 0));
    s.Cell1 = set.Item("Cell1", "Battery", On(house::kCoffeeTableAt, house::kCoffeeTableHeight));
    s.Cell2 = set.Item("Cell2", "Battery", kStudyDesk);
    s.Cell1->SetActive(false);
    s.Cell2->SetActive(false);
    s.torch_FootStep = set.Trail("torch_FootStep",
                                 {Door("BackDoorway"), In(Room::Hall, 0.4f, 0.5f), kBesideCabinet});
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", kGoal);
    s.footStep = set.Trail("footStep", {kInStudy,
                                        Door("UpperRoomWithStairsDoorway"),
                                        house::kTopOfTheStairs,
                                        {2, kFloor, -1.5f},
                                        In(Room::Hall, 0.3f, 0.6f),
                                        Door("BackDoorway"),
                                        kGoal});

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    // In the dark he has to bump into the player to notice.
    set.Neighbour(
        {.start = kKitchen, .heading = 90, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 3});
    set.FromTheYard();
    // The batteries' hint can outline only one of them: the one downstairs.
    set.Hints({s.Cell1, torch});
}

}  // namespace content
