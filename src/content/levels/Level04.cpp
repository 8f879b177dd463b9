#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "levels/Level4_CutScene1.h"
#include "neighbour/PlayNextScene.h"

// Level 4: while the neighbour watches television in the living room, slip in at the back door,
// take his map from the kitchen table and stand on the spot it marks in the dining room; that
// trips his yard lights and sends him upstairs to his cameras, and the way out is free again.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
const Vec3 kMapAt = On(house::kKitchenTableAt, house::kTableHeight);
constexpr Vec3 kBesideTable{7.0f, kFloor, -3.5f};  // where the player stands to take the map
const Vec3 kMarkedSpot = In(Room::DiningRoom, 0.22f, 0.25f);
constexpr Vec3 kSofa{-5, kFloor, -1};                             // where he watches television
const Vec3 kCameras = In(Room::UpperRoomWithStairs, 0.6f, 0.6f);  // where the lights send him
constexpr Vec3 kGate{-0.5f, 0, 10.5f};  // where the player comes in, nearer the house
constexpr Vec3 kGoal{5, 0, 10.5f};

// From the yard the camera looks in at the back door and down the hall, where the neighbour
// comes out of the kitchen and settles in the living room.
const level::CutScene kOpening{
    {{0.0f, {-0.5f, 4, 16}, house::kBackWallLook},
     {2.0f, house::kBackStepEye, house::kHallLook},
     {4.0f, {-0.3f, 1.8f, 3}, {3, 1.1f, -3}},
     {6.0f, house::kHallEye, house::kLowerRoomLook}},
    {{Cast::Neighbour,
      {{0.0f, {6, kFloor, -3}},
       {2.5f, {3, kFloor, -3}},
       {3.8f, {0, kFloor, -2.5f}},
       {4.8f, Door("LowerRoomDoorway")},
       {6.0f, kSofa}}}},
};

// The marked spot lights up; in the hall the neighbour hurries up the stairs to his cameras.
const level::CutScene kLights{
    {{0.0f, {4.2f, 1.7f, 0.4f}, kMarkedSpot},
     {1.2f, {4.0f, 1.9f, 0.2f}, kMarkedSpot},
     {1.6f, {-1, 1.7f, -3.5f}, {2, 1.5f, 0}},
     {4.5f, {-1, 2.5f, -3}, {2, 3.5f, 5}}},
    {{Cast::Neighbour,
      {{0.0f, kSofa},
       {1.0f, Door("LowerRoomDoorway")},
       {1.8f, {2, kFloor, -1}},
       {3.3f, {2, house::kStoreyHeight, 5}},
       {4.5f, kCameras}}}},
};

// The yard lights: two lamps high on the back wall.
SceneObject& YardLights(LevelSet& set) {
    SceneObject& lights = set.Marker("CameraLights", Vec3(0));
    for (float x : {-3.0f, 3.0f}) {
        Vec3 at{x, 2.6f, house::kHouseMaxZ + 0.2f};
        SceneObject& lamp = house::Block(set.world, lights, "Lamp", at, Vec3(0.3f, 0.2f, 0.2f),
                                         house::palette::kWarmLight, house::Solid::None);
        lamp.Require<MeshRenderer>().emissive = true;
        auto& light = lamp.AddComponent<Light>();
        light.color = house::palette::kWarmLight;
        light.intensity = 1.4f;
        light.range = 9;
    }
    lights.SetActive(false);
    return lights;
}

}  // namespace

void BuildLevel04(LevelSet& set) {
    auto& s = set.Scenario<Level4_CutScene1>();

    s.Map = set.Item("Map", "Map", kMapAt);
    s.Map->SetActive(false);
    s.map_FootStep = set.Trail("map_FootStep", {Door("BackDoorway"), In(Room::Hall, 0.5f, 0.4f),
                                                Door("KitchenDoorway"), kBesideTable});
    s.LightMagicEura =
        set.Zone<PlayNextScene>("LightMagicEura", kMarkedSpot, 0.8f, Highlight::Mark);
    s.footStep = set.Trail("footStep", {kBesideTable, Door("DiningRoomDoorway"), kMarkedSpot});
    s.EnemyTransFormPosition = set.Marker("EnemyTransFormPosition", kCameras);
    s.CameraLights = YardLights(set);
    s.LevelCompleteMagicEura = set.Goal("LevelCompleteMagicEura", kGoal);
    s.outSide_FootStep =
        set.Trail("outSide_FootStep",
                  {kMarkedSpot, Door("DiningRoomDoorway"), In(Room::Kitchen, 0.5f, 0.6f),
                   Door("KitchenDoorway"), In(Room::Hall, 0.4f, 0.7f), Door("BackDoorway"), kGoal});

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kLights);

    // In front of the television he notices only someone who comes right up to him.
    set.Neighbour(
        {.start = kSofa, .heading = 180, .chaseDistance = 2.5f, .patrolMin = 1, .patrolMax = 2.5f});
    set.FromTheYard(kGate);
    // The save-point hint lights the trail to the marked spot through the scenario; the list
    // holds the trail only so that the level has its hint button.
    set.Hints({s.footStep});
}

}  // namespace content
