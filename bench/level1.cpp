// What the house and level 1 cost: building the gameplay scene (the house, its navigation mesh
// and all 25 level sets) and one frame of level 1 in play.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "content/Scenes.h"
#include "levels/Level1_Cutscene1.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    c.network = NetworkMode::Off;
    return c;
}

void StartLevel1(World& world) {
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.prefs().SetInt("level", 1);
    world.LoadSceneNow("GamePlay");
}

// Resident set size in kilobytes, from the kernel's view of this process.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// A first load in a fresh world: the navigation mesh is built from the house's geometry.
void BM_FirstGamePlayLoad(benchmark::State& state) {
    size_t objects = 0;
    for (auto _ : state) {
        World world(Quiet());
        StartLevel1(world);
        objects = world.objects().size();
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["rss_kB"] = static_cast<double>(ResidentKilobytes());
}
BENCHMARK(BM_FirstGamePlayLoad)->Unit(benchmark::kMillisecond);

// Replaying the level reloads the scene in the same world: the mesh comes from the cache.
void BM_ReloadGamePlay(benchmark::State& state) {
    World world(Quiet());
    StartLevel1(world);
    for (auto _ : state) {
        world.LoadScene("GamePlay");
        world.Step(kFrame);
    }
}
BENCHMARK(BM_ReloadGamePlay)->Unit(benchmark::kMillisecond);

// One frame of play: the player in the garden, the neighbour patrolling the ground floor.
void BM_Level1PlayFrame(benchmark::State& state) {
    World world(Quiet());
    StartLevel1(world);
    for (int i = 0; i < 60 * 7; ++i) world.Step(kFrame);
    Level1_Cutscene1::instance->Dialog1Close();
    for (auto _ : state) world.Step(kFrame);
    state.counters["objects"] = static_cast<double>(world.objects().size());
}
BENCHMARK(BM_Level1PlayFrame)->Unit(benchmark::kMicrosecond);

// One frame of the opening cut scene, camera and actors moving.
void BM_Level1CutSceneFrame(benchmark::State& state) {
    World world(Quiet());
    StartLevel1(world);
    world.Step(kFrame);
    for (auto _ : state) {
        world.Step(kFrame);
        if (!world.Find("Level1/Cutscene1")->activeSelf()) {
            state.PauseTiming();
            world.LoadScene("GamePlay");
            world.Step(kFrame);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Level1CutSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
