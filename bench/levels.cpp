// What the house and the levels cost: building the gameplay scene (the house, its navigation
// mesh and all 25 level sets), one frame of level 1 in play and in its opening, and every
// built level played by its walkthrough, frame by frame, to find its busiest moment.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "QuietWorld.h"
#include "Resident.h"
#include "app/Console.h"
#include "content/Scenes.h"
#include "levels/Level1_Cutscene1.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void StartLevel1(World& world) {
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.prefs().SetInt("level", 1);
    world.LoadSceneNow("GamePlay");
}

// A first load in a fresh world: the navigation mesh is built from the house's geometry.
void BM_FirstGamePlayLoad(benchmark::State& state) {
    size_t objects = 0;
    for (auto _ : state) {
        World world(QuietWorld());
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
    World world(QuietWorld());
    StartLevel1(world);
    for (auto _ : state) {
        world.LoadScene("GamePlay");
        world.Step(kFrame);
    }
}
BENCHMARK(BM_ReloadGamePlay)->Unit(benchmark::kMillisecond);

// What loads of the gameplay scene keep for good: the heap in use after a number of loads (the
// second argument) less what it was before them, once the first loads have filled the caches.
// With the advertisements on (first argument 1) and off (0). Memory that stays flat over hours
// of play keeps as much after four times the loads as after one.
void BM_HeapKeptByGamePlayLoads(benchmark::State& state) {
    WorldConfig config = QuietWorld();
    if (state.range(0)) {
        config.network = NetworkMode::On;
        config.ads = AdSettings();
    }
    World world(std::move(config));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    int level = 0;
    auto round = [&] {
        world.prefs().SetInt("level", 1 + level++ % 25);
        world.LoadScene("GamePlay");
        for (int i = 0; i < 30; ++i) world.Step(kFrame);
        world.LoadScene("MainMenu");
        for (int i = 0; i < 30; ++i) world.Step(kFrame);
    };
    for (int i = 0; i < 50; ++i) round();
    const size_t before = mallinfo2().uordblks;
    for (auto _ : state) {
        for (long i = 0; i < state.range(1); ++i) round();
    }
    state.counters["heap_kept_kB"] = (double(mallinfo2().uordblks) - double(before)) / 1024;
}
BENCHMARK(BM_HeapKeptByGamePlayLoads)
    ->Args({0, 500})
    ->Args({0, 2000})
    ->Args({1, 500})
    ->Args({1, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One frame of play: the player in the garden, the neighbour patrolling the ground floor.
void BM_Level1PlayFrame(benchmark::State& state) {
    World world(QuietWorld());
    StartLevel1(world);
    for (int i = 0; i < 60 * 7; ++i) world.Step(kFrame);
    Level1_Cutscene1::instance->Dialog1Close();
    for (auto _ : state) world.Step(kFrame);
    state.counters["objects"] = static_cast<double>(world.objects().size());
}
BENCHMARK(BM_Level1PlayFrame)->Unit(benchmark::kMicrosecond);

// One frame of the opening cut scene, camera and actors moving.
void BM_Level1CutSceneFrame(benchmark::State& state) {
    World world(QuietWorld());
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

// A level played by its walkthrough: every frame's cost, from one frame's end to the next, so
// the slowest frames are the level's busiest moments (its cut scenes, a spray, a chase). The
// frame that loads the scene is the load's figure above, not play, and is left out.
void BM_WalkthroughFrames(benchmark::State& state, const std::string& script) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    for (auto _ : state) {
        World world(QuietWorld());
        content::RegisterScenes(world);
        content::CreateRunServices(world);
        std::ostringstream out, err;
        app::Console console(world, kFrame, out, err);
        Clock::time_point last = Clock::now();
        std::string scene;
        console.SetAfterFrame([&] {
            Clock::time_point now = Clock::now();
            if (world.sceneName() == scene) {
                micros.push_back(std::chrono::duration<double, std::micro>(now - last).count());
            }
            scene = world.sceneName();
            last = now;
        });
        std::istringstream in(script);
        if (console.Run(in, "walkthrough") != 0) state.SkipWithError(err.str().c_str());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros.empty() ? 0 : micros[size_t(q * (micros.size() - 1))];
    };
    state.counters["frames"] = static_cast<double>(micros.size()) / state.iterations();
    state.counters["p50_us"] = at(0.5);
    state.counters["p95_us"] = at(0.95);
    state.counters["max_us"] = at(1.0);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One benchmark per level that has a walkthrough: walkthroughs/levelNN.txt.
void RegisterWalkthroughs() {
    std::filesystem::path dir = PRANKHOUSE_SOURCE_DIR "/walkthroughs";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().stem().string();
        if (name.size() == 7 && name.rfind("level", 0) == 0) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        benchmark::RegisterBenchmark(("BM_WalkthroughFrames/" + file.stem().string()).c_str(),
                                     BM_WalkthroughFrames, ReadFile(file))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterWalkthroughs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
