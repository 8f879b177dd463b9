#include "content/levels/LevelBuilders.h"
#include "levels/Level19_CutScene1.h"
#include "levels/Level19_TriggerEnterPowder.h"
#include "platform/Physics.h"

// Level 19: the neighbour has gone up to his computer. Slip in at the back door, take the
// sneezing powder from the dining table and spread it on his sofa in the living room. Two seconds
// later the cloud reaches him, and from then on he knows where the player is wherever that may
// be: the save points lead out of the back door, round the left of the house and down the front
// garden to the gate, and only a player who does not stop gets there first.
namespace content {

using namespace platform;
using namespace level;

namespace {

constexpr float kFloor = house::kGroundFloorTop;
constexpr float kUpper = house::kStoreyHeight;
const Vec3 kPowderAt = On(house::kDiningTableAt, house::kTableHeight);
constexpr Vec3 kAtTheSofa{-6.3f, kFloor, -2.8f};  // in front of it, where the powder goes
constexpr Vec3 kAtTheComputer{9.0f, kUpper, 4.7f};
constexpr Vec3 kByTheGate{0, 0, -18};

// The cloud of spread powder, drifting up from the sofa.
constexpr look::Particles kPowderCloud{{0.95f, 0.95f, 0.92f, 0.8f}, 60, 0.5f, 2.5f, 0.14f, 0.8f};

// From the front of the hall the camera watches him climb the stairs to his study; then it finds
// the powder on the dining table, and his sofa in the living room.
const level::CutScene kOpening{
    {{0.0f, {1.6f, 1.8f, -5.0f}, {1.2f, 1.2f, -2}},
     {1.4f, {2.0f, 1.8f, -5.0f}, {2, 1.6f, 0}},
     {3.8f, {2.0f, 1.9f, -4.6f}, {2, kUpper + 1.2f, 4.3f}},
     {4.3f, {4.6f, 1.6f, 1.0f}, kPowderAt},
     {5.8f, {5.4f, 1.4f, 1.8f}, kPowderAt},
     {6.3f, {-3.2f, 1.7f, -4.5f}, kAtTheSofa + Vec3(-0.5f, 0.6f, 0)},
     {7.5f, {-3.6f, 1.6f, -4.2f}, kAtTheSofa + Vec3(-0.5f, 0.6f, 0)}},
    {{Cast::Neighbour,
      {{0.0f, {0.3f, kFloor, -3.5f}},
       {1.2f, {2, kFloor, -1.3f}},
       {3.8f, {2, kUpper, 4.3f}},
       {4.4f, {3.3f, kUpper, 5.2f}},
       {6.0f, kAtTheComputer}}}},
};

// The aura at his sofa is itself the powder's trigger, so that its glow goes with the trigger once
// the powder is down: the volume of its "Trigger" moves up onto it.
SceneObject& PowderPlace(LevelSet& set) {
    SceneObject& aura = set.Aura("MagicEuraForPowder", kAtTheSofa, 0.7f, Highlight::Mark);
    SceneObject& inner = *aura.FindChild("Trigger");
    auto& innerVolume = inner.Require<BoxCollider>();
    auto& volume = aura.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = inner.position() - aura.position();
    volume.size = innerVolume.size;
    innerVolume.SetEnabled(false);
    aura.AddComponent<Level19_TriggerEnterPowder>();
    return aura;
}

}  // namespace

void BuildLevel19(LevelSet& set) {
    auto& s = set.Scenario<Level19_CutScene1>();

    set.Item("Powder", "Powder", kPowderAt);
    s.MagicEuraForPowder = PowderPlace(set);
    s.ParticlePowder = set.Effect("ParticlePowder", kAtTheSofa, kPowderCloud);
    s.ParticlePowder->SetActive(false);
    SceneObject& gate = set.Goal("LevelCompleteMagicEura", kByTheGate, 1.2f);
    s.CheckPoints = set.SavePoints(
        "CheckPoints",
        {{-0.5f, kFloor, 3.5f}, {-8, 0, 10}, {-14, 0, 0}, {-10, 0, -12}, {-2.5f, 0, -14.5f}}, gate);
    s.CheckPoints->SetActive(false);

    s.Cutscene1 = set.CutScene("Cutscene1", kOpening);

    // At his computer he notices only someone who comes right up to him; the powder changes that.
    set.Neighbour({.start = kAtTheComputer,
                   .heading = 0,
                   .chaseDistance = 2.5f,
                   .patrolMin = 0.5f,
                   .patrolMax = 1});
    set.FromTheYard();
}

}  // namespace content
