#include "levels/Level10.h"
#include "content/levels/LevelBuilders.h"

// Level 10: the neighbour has shut the children who kicked their ball over his fence in his
// store room. Slip in at the back door, open the store-room door, and lead them to the front
// door; it opens and they run off home, and he finds the store room empty.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kStoreRoom = In(Room::StoreRoom, 0.55f, 0.45f);
constexpr Vec3 kByTheMainDoor{0, kFloor, -4.4f};
const Vec3 kKitchen = In(Room::Kitchen, 0.5f, 0.5f);

// The neighbour pushes the children into the store room and shuts them in, then goes to the
// kitchen, pleased with himself.
const level::CutScene kOpening{
    {{0.0f, {0.5f, 1.8f, -3.5f}, {-2, 1.2f, 3.5f}},
     {3.0f, {0.8f, 1.8f, -2.5f}, {-2, 1.2f, 3.5f}},
     {5.0f, {1.0f, 1.8f, -1.5f}, house::kKitchenDoorLook}},
    {{Cast::Child, {{0.0f, {0, kFloor, -4}}, {2.0f, {-1, kFloor, 3.5f}}, {3.0f, kStoreRoom}}},
     {Cast::Child, {{0.0f, {0.6f, kFloor, -4.5f}}, {2.2f, {-1, kFloor, 3.2f}}, {3.2f, kStoreRoom}}},
     {Cast::Neighbour,
      {{0.0f, {0.3f, kFloor, -5}},
       {2.4f, {-0.8f, kFloor, 2.5f}},
       {3.4f, {0, kFloor, 1}},
       {5.0f, kKitchen}}}},
};

// The main door opens and the children run out down the garden path and through the gate.
const level::CutScene kRunHome{
    {{0.0f, {3, 1.7f, -11}, house::kMainDoorLook}, {4.0f, {3.5f, 2.2f, -12}, {0, 0.8f, -18}}},
    {{Cast::Child, {{0.0f, {0, kFloor, -4.5f}}, {4.0f, house::kGatePoint}}},
     {Cast::Child, {{0.0f, {0.5f, kFloor, -3.5f}}, {4.0f, house::kGatePoint + Vec3(1, 0, 0)}}}},
};

// He comes to gloat and finds the store room empty.
const level::CutScene kEmpty{
    {{0.0f, {-1.0f, 1.7f, 2.0f}, kStoreRoom + Vec3(0, 1, 0)},
     {3.0f, {-0.8f, 1.8f, 2.2f}, kStoreRoom + Vec3(0, 1, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {0, kFloor, 0}}, {1.6f, {-1.2f, kFloor, 3.5f}}, {3.0f, kStoreRoom}}}},
};

SceneObject& Kids(LevelSet& set) {
    SceneObject& kids = set.Marker("Kids", kStoreRoom);
    set.Actor(Cast::Child, kids).SetPosition(kStoreRoom + Vec3(-0.4f, 0, 0));
    SceneObject& second = set.Actor(Cast::Child, kids);
    second.SetPosition(kStoreRoom + Vec3(0.5f, 0, 0.3f));
    second.SetRotation(Euler(0, 200, 0));
    kids.SetActive(false);
    return kids;
}

}  // namespace

void BuildLevel10(LevelSet& set) {
    auto& s = set.Scenario<Level10>();
    s.ClosedMainDoor = set.House("Doors/ClosedMainDoor");
    s.OpenMainDoor = set.House("Doors/OpenMainDoor");
    s.Kids = Kids(set);
    set.Goal("LevelCompleteMagicEura", kByTheMainDoor, 0.8f).SetActive(true);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kRunHome);
    s.Cutscene3 = set.CutScene("Cutscene3", kEmpty);

    // Busy in the kitchen, he notices only someone who comes close.
    set.Neighbour(
        {.start = kKitchen, .heading = 90, .chaseDistance = 3, .patrolMin = 1, .patrolMax = 3});
    set.FromTheYard();
}

}  // namespace content
