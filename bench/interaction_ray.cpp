// The interaction ray's frame step in the test room: one ray from the camera and the tag
// dispatch, looking at an item in reach, at an untagged object, and at nothing; the hands'
// animator step; and a whole frame of the room for scale.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/Scenes.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Room {
    World world{Config()};

    static WorldConfig Config() {
        WorldConfig c;
        c.echoLog = false;
        return c;
    }
    Room() {
        content::CreateRunServices(world);
        content::RegisterScenes(world);
        world.LoadSceneNow("TestRoom");
        for (int i = 0; i < 10; ++i) world.Step(kFrame);
    }
    // Looks at `target` from 1.2 m on the room's centre side; pitch in degrees, down positive.
    void LookAt(const char* target, float pitch) {
        SceneObject& player = *world.Find("Player");
        SceneObject& t = *world.Find(target);
        float side = t.position().z > 0 ? -1.0f : 1.0f;
        player.SetPosition(Vec3(t.position().x, 0, t.position().z + side * 1.2f));
        player.SetRotation(Euler(0, side > 0 ? 180.0f : 0.0f, 0));
        auto& controller = *SC_FPSController::instance;
        SC_FPSController::StaticInfo().Field("rotationX")->set(controller, pitch);
        Physics::SyncTransforms(world);
        world.Step(kFrame);
    }
};

void BM_InteractionStep_ItemInReach(benchmark::State& state) {
    Room room;
    room.LookAt("Apple", 20);
    PlayerInteractions& hands = *PlayerInteractions::instance;
    for (auto _ : state) hands.Update();
    if (hands.hit.object != room.world.Find("Apple"))
        state.SkipWithError("the ray missed the apple");
}
BENCHMARK(BM_InteractionStep_ItemInReach);

void BM_InteractionStep_UntaggedObject(benchmark::State& state) {
    Room room;
    room.LookAt("ApplePedestal", 35);
    PlayerInteractions& hands = *PlayerInteractions::instance;
    for (auto _ : state) hands.Update();
    if (!hands.hit.object) state.SkipWithError("the ray hit nothing");
}
BENCHMARK(BM_InteractionStep_UntaggedObject);

void BM_InteractionStep_Nothing(benchmark::State& state) {
    Room room;
    room.LookAt("Apple", -45);
    PlayerInteractions& hands = *PlayerInteractions::instance;
    for (auto _ : state) hands.Update();
}
BENCHMARK(BM_InteractionStep_Nothing);

// The hands at rest: the controller's frame (its parameter writes and the character's move) and
// the animator's choice of clip, the work the parameter names cost on every frame.
void BM_HandsControllerStep(benchmark::State& state) {
    Room room;
    room.LookAt("Apple", 20);
    SC_FPSController& controller = *SC_FPSController::instance;
    for (auto _ : state) controller.Update();
}
BENCHMARK(BM_HandsControllerStep);

void BM_HandsAnimatorStep(benchmark::State& state) {
    Room room;
    room.LookAt("Apple", 20);
    Animator& hands = *PlayerInteractions::instance->PlayerHandsAnimator;
    for (auto _ : state) hands.Update();
}
BENCHMARK(BM_HandsAnimatorStep);

// Everything a frame of the room does, with the player looking at an item.
void BM_TestRoomFrame(benchmark::State& state) {
    Room room;
    room.LookAt("Apple", 20);
    for (auto _ : state) room.world.Step(kFrame);
}
BENCHMARK(BM_TestRoomFrame);

}  // namespace

BENCHMARK_MAIN();
