#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/Level14_CutScene1.h"
#include "neighbour/CheckPlayerInMagicEura.h"

// Level 7: the neighbour lies in bed upstairs with a cold. Take the medicine cup from the
// kitchen counter, slip up to his bedroom and stand in the glowing circle by his bed; he gulps
// down the doctored dose and bolts. Then collect your reward: the apple juice in the dining room.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
constexpr Vec3 kCounter{8.0f, kFloor, -5.35f};
const Vec3 kBedside = In(Room::UpperRightRoom, 0.45f, 0.6f);
constexpr Vec3 kBed{5.6f, kUpper, -4.6f};
constexpr Vec3 kDownstairs{0.5f, kFloor, -1.5f};  // where the player finds himself after it
const Vec3 kJuiceGoal = In(Room::DiningRoom, 0.2f, 0.45f);

// Through the back door the camera watches the neighbour trudge up the stairs to bed; then it
// looks into the kitchen, where his medicine waits on the counter.
const level::CutScene kOpening{
    {{0.0f, {-0.5f, 1.8f, 9}, {0, 1.5f, 0}},
     {3.0f, {-0.5f, 1.8f, 4}, {2, 2.6f, 4}},
     {5.0f, {0.5f, 1.7f, -2}, kCounter + Vec3(0, 1, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {2, kFloor, -2}},
       {1.0f, {2, kFloor, -1}},
       {3.0f, {2, kUpper, 5}},
       {4.0f, house::kTopOfTheStairs}}}},
};

// At his bedside he drinks the dose, jumps up and rushes out of the room.
const level::CutScene kDose{
    {{0.0f, {4.0f, kUpper + 1.6f, -1.0f}, kBed + Vec3(0, 1, 0)},
     {3.0f, {4.2f, kUpper + 1.7f, -0.6f}, {3, kUpper + 1, -3}}},
    {{Cast::Neighbour,
      {{0.0f, {6.8f, kUpper, -3.2f}},
       {1.5f, {6.8f, kUpper, -3.0f}},
       {2.4f, {4.5f, kUpper, -3}},
       {3.0f, {2.5f, kUpper, -3}}}}},
};

// The juice on the dining table, and the player helping himself.
const level::CutScene kJuice{
    {{0.0f, {4.5f, 1.6f, 1.0f}, On(house::kDiningTableAt, house::kTableHeight)},
     {3.0f, {5.0f, 2.2f, 0.6f}, On(house::kDiningTableAt, house::kTableHeight)}},
    {{Cast::Player, {{0.0f, kJuiceGoal}}}},
};

// The medicine on its saucer. The cup is what the player takes (and what then leaves the
// world); the saucer stays behind on the counter until the medicine has been given.
SceneObject& MedicineWithCup(LevelSet& set) {
    SceneObject& tray = set.Marker("MedicineWithCup", On(kCounter, 1.0f));
    house::Shape(set.world, tray, "Saucer", Primitive::Cylinder, On(kCounter, 1.01f),
                 Vec3(0.22f, 0.01f, 0.22f), house::palette::kWhite, house::Solid::None);
    set.Item("Medicine", "Medicine", On(kCounter, 1.02f)).SetParent(&tray);
    tray.SetActive(false);
    return tray;
}

// The apple and the glass of juice on the dining table, with the goal beside it.
SceneObject& AppleWithJuice(LevelSet& set) {
    SceneObject& reward = set.Marker("AppleWithJuice", kJuiceGoal);
    Vec3 top = On(house::kDiningTableAt, house::kTableHeight) + Vec3(-0.8f, 0, -0.3f);
    house::Shape(set.world, reward, "Juice", Primitive::Cylinder, top + Vec3(0, 0.08f, 0),
                 Vec3(0.08f, 0.16f, 0.08f), Color(1.0f, 0.75f, 0.2f, 1), house::Solid::None);
    house::Shape(set.world, reward, "Apple", Primitive::Sphere, top + Vec3(0.2f, 0.06f, 0),
                 Vec3(0.12f), Color(0.85f, 0.1f, 0.1f, 1), house::Solid::None);
    SceneObject& goal = set.Goal("JuiceGoal", kJuiceGoal, 0.8f);
    goal.SetParent(&reward);
    goal.SetActive(true);
    reward.SetActive(false);
    return reward;
}

}  // namespace

void BuildLevel07(LevelSet& set) {
    auto& s = set.Scenario<Level14_CutScene1>();

    s.MedicineWithCup = MedicineWithCup(set);
    s.MagicEuraLight = set.Zone<CheckPlayerInMagicEura>("MagicEuraLight", kBedside, 0.8f);
    SceneObject& dose =
        house::Shape(set.world, *s.MagicEuraLight, "BedsideMedicine", Primitive::Cylinder,
                     kBed + Vec3(1.2f, 0.6f, 1.2f), Vec3(0.08f, 0.1f, 0.08f),
                     house::palette::kWhite, house::Solid::None);
    dose.SetActive(false);
    s.MagicEuraLight->FindChild("Trigger")
        ->GetComponent<CheckPlayerInMagicEura>()
        ->MedicineForLevel14 = dose;
    s.PlayerTransform = set.Marker("PlayerTransform", kDownstairs);
    s.AppleWithJuice = AppleWithJuice(set);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kDose);
    s.Cutscene3 = set.CutScene("Cutscene3", kJuice);

    set.NoNeighbour();
    set.FromTheYard();
    // No paid hint belongs to this level, so it has no hint button to open the panel with.
}

}  // namespace content
