// What the guns cost a frame: the test room with the water gun held, idle, against the same
// room with the gun spraying at the neighbour and ten released bubbles drifting through it.
// A frame here is the simulation step and the particles' own step (which the window runs
// before drawing); the drawing itself is measured by bench_render_frame. The ratio of the two
// times is the figure to watch.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/Scenes.h"
#include "neighbour/DetectEnemy.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/window/ParticleField.h"
#include "player/IncreaseBubbleSize.h"
#include "player/SC_FPSController.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBubbles = 10;
constexpr int kReplaceEvery = 300;  // frames between putting the bubbles back where they began

struct Room {
    World world{Config()};
    window::ParticleField particles;
    std::vector<SceneObject*> bubbles;

    static WorldConfig Config() {
        WorldConfig c;
        c.echoLog = false;
        return c;
    }
    Room() {
        content::CreateRunServices(world);
        content::RegisterScenes(world);
        world.LoadSceneNow("TestRoom");
        Frames(10);
        // Take the water gun, then stand facing the neighbour from four metres.
        SceneObject& player = *world.Find("Player");
        SceneObject& gun = *world.Find("WaterGUn");
        player.SetPosition(Vec3(gun.position().x, 0, gun.position().z + 1.2f));
        player.SetRotation(Euler(0, 180, 0));
        SC_FPSController::StaticInfo().Field("rotationX")->set(*SC_FPSController::instance, 20.0f);
        Physics::SyncTransforms(world);
        Frames(1);
        world.input().TapKey(Key::F);
        Frames(80);
        player.SetPosition(Vec3(0, 0, -6));
        SC_FPSController::StaticInfo().Field("rotationX")->set(*SC_FPSController::instance, 0.0f);
        Physics::SyncTransforms(world);
        Frames(10);
    }
    void Frame() {
        world.Step(kFrame);
        particles.Step(world, kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // Full bubbles, released as the gun releases them, in a row across the open middle of the
    // room, rising slowly.
    void ReleaseBubbles() {
        const SceneObject& bubbleTemplate = *world.Find("HandBubbleGun/BulletPrefab");
        for (int i = 0; i < kBubbles; ++i) {
            SceneObject& b = world.Instantiate(bubbleTemplate);
            b.SetActive(true);
            auto& growth = *b.GetComponent<IncreaseBubbleSize>();
            growth.sizeX = growth.sizeY = growth.sizeZ = 0.12f;
            growth.Bubble();
            b.GetComponent<SphereCollider>()->isTrigger = true;
            b.GetComponent<SphereCollider>()->SetEnabled(true);
            b.GetComponent<DetectEnemy>()->SetEnabled(true);
            auto& body = *b.GetComponent<Rigidbody>();
            body.isKinematic = false;
            body.drag = 0;
            bubbles.push_back(&b);
        }
        PlaceBubbles();
    }
    void PlaceBubbles() {
        for (int i = 0; i < kBubbles; ++i) {
            SceneObject& b = *bubbles[static_cast<size_t>(i)];
            // The shell swells forwards from its origin: the centre lies 1.1 m ahead of it.
            b.SetPosition(Vec3(-10.8f + 2.4f * static_cast<float>(i), 1.5f, -1.1f));
            b.SetActive(true);
            b.GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0.2f, 0));
        }
        Physics::SyncTransforms(world);
    }
    int BubblesInFlight() const {
        int n = 0;
        for (SceneObject* b : bubbles) n += b->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

void BM_TestRoomFrame_GunIdle(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.Frame();
    state.counters["particles"] = static_cast<double>(room.particles.ParticleCount());
}
BENCHMARK(BM_TestRoomFrame_GunIdle)->Unit(benchmark::kMicrosecond);

void BM_TestRoomFrame_SprayingWithTenBubbles(benchmark::State& state) {
    Room room;
    room.ReleaseBubbles();
    room.world.input().SetKey(Key::Fire1, true);
    room.Frames(60);
    int frame = 0;
    int fewest = kBubbles;
    for (auto _ : state) {
        room.Frame();
        if (++frame % kReplaceEvery == 0) {
            state.PauseTiming();
            fewest = std::min(fewest, room.BubblesInFlight());
            room.PlaceBubbles();
            state.ResumeTiming();
        }
    }
    fewest = std::min(fewest, room.BubblesInFlight());
    if (fewest < kBubbles) state.SkipWithError("a bubble met something and went");
    state.counters["particles"] = static_cast<double>(room.particles.ParticleCount());
}
BENCHMARK(BM_TestRoomFrame_SprayingWithTenBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
