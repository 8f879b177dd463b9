#include "levels/Level17.h"
#include "content/house/HouseParts.h"
#include "content/levels/LevelBuilders.h"
#include "content/player/Fixtures.h"
#include "player/PlayerInteractions.h"

// Level 17: the neighbour has put his favourite show on and sits glued to it in the living room.
// Switch the set off at the switch inside the living-room door; too sleepy to get up, he leaves
// his fry pan on the kitchen counter for the taking. Throw it at him from the living-room door:
// the hit sets him after the player, and the save points lead out of the back door, round the
// house and down the front garden to the gate, where the closing cut scene sees the player off.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr Vec3 kSofa{-6.2f, kFloor, -2.8f};      // in front of it, facing the television
constexpr Vec3 kSwitchAt{-2.6f, kFloor, 0.85f};  // on the living room's back wall
const Vec3 kSwitchFace = kSwitchAt + Vec3(0, 1.3f, 0);
const Vec3 kPanAt = On(house::kKitchenCounterAt + Vec3(-1.2f, 0, 0.1f), house::kCounterHeight);
constexpr Vec3 kThrowFrom{-1.6f, kFloor, -2.5f};  // in the living-room door, looking at him
constexpr Vec3 kByTheGate{0, 0, -17.5f};

// He comes in from the hall, switches his television on and settles in front of it.
const level::CutScene kOpening{
    {{0.0f, {1.5f, 1.7f, -4.5f}, {-2, 1.2f, -2.5f}},
     {2.6f, {-3.8f, 1.7f, -4.2f}, kSwitchFace},
     {4.0f, {-3.8f, 1.7f, -4.2f}, house::kTelevisionAt + Vec3(0, 0.9f, 0)},
     {6.5f, {-3.0f, 1.7f, -4.6f}, kSofa + Vec3(0, 1.0f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {0.5f, kFloor, -3.5f}},
       {1.5f, Door("LowerRoomDoorway")},
       {2.6f, {-2.6f, kFloor, 0.2f}},
       {3.4f, {-2.7f, kFloor, 0.1f}},
       {5.2f, kSofa},
       {6.5f, kSofa + Vec3(0.05f, 0, -0.05f)}}}},
};

// From beyond the gate: the player runs out and off down the road; he comes round the house
// holding his head, shakes a fist at the gate and goes back in.
const level::CutScene kSeenOff{
    {{0.0f, {2.5f, 2.3f, -22.5f}, {0, 1, -18}},
     {2.5f, {2.5f, 2.3f, -22.5f}, {6, 1.2f, -12}},
     {5.5f, {1.5f, 2.6f, -23}, {4, 2, -6}}},
    {{Cast::Player, {{0.0f, kByTheGate}, {2.0f, {0.5f, 0, -23.5f}}}},
     {Cast::Neighbour,
      {{0.0f, {12.8f, 0, -7}},
       {2.5f, {6, 0, -12}},
       {4.0f, {5.8f, 0, -12.2f}},
       {5.5f, {12.8f, 0, -7}}}}},
};

// The switch that turns his television off, inside the living-room door, outlined to be found
// and set on a dark plate that makes it stand out from the pale wall.
SceneObject& TelevisionSwitch(LevelSet& set) {
    SceneObject& sw = BuildFixture(set.world, "Switch", kSwitchAt);
    sw.SetParent(&set.root);
    sw.AddComponent<OutlineHighlight>();
    house::Block(set.world, set.root, "SwitchPlate", kSwitchFace + Vec3(0, 0, 0.04f),
                 Vec3(0.5f, 0.5f, 0.02f), house::palette::kDarkWood, house::Solid::None);
    return sw;
}

// The television's sound, at the set; the switch stops it through the player's interactions.
Ref<AudioSource> TelevisionSound(LevelSet& set) {
    SceneObject& tv = set.Marker("TVSound", house::kTelevisionAt + Vec3(0, 0.9f, 0));
    auto& sound = tv.AddComponent<AudioSource>();
    sound.clip = "tv";
    sound.loop = true;
    Ref<AudioSource> ref(&sound);
    set.refs.player->Require<PlayerInteractions>().TVSound = ref;
    return ref;
}

// The pan on the counter, with the footprints from the living-room door to it.
SceneObject& Pan(LevelSet& set) {
    SceneObject& group = set.Marker("FryPan", kPanAt);
    set.Item("Pan", "FryPan", kPanAt).SetParent(&group);
    SceneObject& steps = set.Trail(
        "PanSteps",
        {kThrowFrom, Door("KitchenDoorway"), {5.5f, kFloor, -3.8f}, house::kBesideTheCounter});
    steps.SetParent(&group);
    steps.SetActive(true);
    group.SetActive(false);
    return group;
}

}  // namespace

void BuildLevel17(LevelSet& set) {
    auto& s = set.Scenario<Level17>();
    s.TVSound = TelevisionSound(set);
    TelevisionSwitch(set);
    s.FryPan = Pan(set);
    s.MagicEuraLight = set.Goal("MagicEuraLight", kByTheGate, 1.2f);
    s.CheckPoints = set.SavePoints(
        "CheckPoints", {{-0.5f, kFloor, 3.5f}, {3, 0, 9.5f}, {13, 0, 9}, {16, 0, -1}, {8, 0, -11}},
        *s.MagicEuraLight);
    s.CheckPoints->SetActive(false);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);
    s.Cutscene2 = set.CutScene("Cutscene2", kSeenOff);

    // Glued to his show he notices only someone who comes right up to him.
    set.Neighbour(
        {.start = kSofa, .heading = 153, .chaseDistance = 2.5f, .patrolMin = 0.5f, .patrolMax = 1});
    set.FromTheYard();
}

}  // namespace content
