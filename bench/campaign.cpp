// What the whole game costs: the first load of each level's gameplay scene (its navigation mesh
// built, or read from the disk cache), a reload of it, and an evening of play: every level's
// walkthrough, one after another, twenty times over in one process, with the resident memory and
// the cost of a frame in the first round and in the last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "QuietWorld.h"
#include "Resident.h"
#include "app/Console.h"
#include "content/Scenes.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRounds = 20;

void StartLevel(World& world, int level) {
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.prefs().SetInt("level", level);
    world.LoadSceneNow("GamePlay");
}

// A first load in a fresh world: the navigation mesh is built from the house's geometry.
void BM_FirstLoad(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world(QuietWorld());
        StartLevel(world, level);
        benchmark::DoNotOptimize(world.objects().size());
    }
}
BENCHMARK(BM_FirstLoad)->DenseRange(1, content::kLevelCount)->Unit(benchmark::kMillisecond);

// A first load as every start after the very first has it: the mesh read from the disk cache.
void BM_FirstLoadFromDiskCache(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    auto folder = std::filesystem::temp_directory_path() / "prankhouse-bench-campaign-cache";
    std::filesystem::remove_all(folder);
    auto cached = [&] {
        WorldConfig config = QuietWorld();
        config.cacheDir = folder;
        return config;
    };
    {
        World warm(cached());
        StartLevel(warm, level);
    }
    for (auto _ : state) {
        World world(cached());
        StartLevel(world, level);
        benchmark::DoNotOptimize(world.objects().size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FirstLoadFromDiskCache)
    ->DenseRange(1, content::kLevelCount)
    ->Unit(benchmark::kMillisecond);

// Replaying a level reloads the scene in the same world: the mesh comes from the memory cache.
void BM_Reload(benchmark::State& state) {
    World world(QuietWorld());
    StartLevel(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.LoadScene("GamePlay");
        world.Step(kFrame);
    }
}
BENCHMARK(BM_Reload)->DenseRange(1, content::kLevelCount)->Unit(benchmark::kMillisecond);

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each level's walkthrough, in the order of the levels; an empty one for a level that has none.
std::vector<std::string> Walkthroughs() {
    std::vector<std::string> scripts;
    for (int level = 1; level <= content::kLevelCount; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.txt", level);
        std::string script =
            ReadFile(std::filesystem::path(PRANKHOUSE_SOURCE_DIR) / "walkthroughs" / name);
        scripts.push_back(std::move(script));
    }
    return scripts;
}

double Mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// The middle frame: what a level's frames cost, untouched by the few another process on the
// machine happened to hold up.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

// Twenty rounds of the whole game in one process. Per level and round, the median cost of its
// frames (the frame that loads the scene is the load's figure, not play, and is left out); the
// figures say how much the resident memory grew from the first round to the last, and how much
// the frames of the level that slowed most cost more in the last round than in the first.
void BM_CampaignLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string> scripts = Walkthroughs();
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].empty()) {
            state.SkipWithError(("level " + std::to_string(i + 1) + " has no walkthrough").c_str());
            return;
        }
    }
    std::vector<std::vector<double>> levelFrame(kRounds, std::vector<double>(scripts.size()));
    long afterFirst = 0, afterLast = 0;
    for (auto _ : state) {
        World world(QuietWorld());
        content::RegisterScenes(world);
        content::CreateRunServices(world);
        for (int round = 0; round < kRounds; ++round) {
            for (size_t i = 0; i < scripts.size(); ++i) {
                std::vector<double> micros;
                std::ostringstream out, err;
                app::Console console(world, kFrame, out, err);
                Clock::time_point last = Clock::now();
                uint64_t scene = world.scenesLoaded();
                console.SetAfterFrame([&] {
                    Clock::time_point now = Clock::now();
                    if (world.scenesLoaded() == scene)
                        micros.push_back(
                            std::chrono::duration<double, std::micro>(now - last).count());
                    scene = world.scenesLoaded();
                    last = now;
                });
                std::istringstream in(scripts[i]);
                if (console.Run(in, "walkthrough") != 0) {
                    state.SkipWithError(err.str().c_str());
                    return;
                }
                levelFrame[round][i] = Median(std::move(micros));
            }
            if (round == 0) afterFirst = ResidentKilobytes();
        }
        afterLast = ResidentKilobytes();
    }
    double slowedMost = 0;
    for (size_t i = 0; i < scripts.size(); ++i) {
        slowedMost = std::max(slowedMost, levelFrame[kRounds - 1][i] / levelFrame[0][i]);
    }
    state.counters["levels"] = static_cast<double>(scripts.size());
    state.counters["rss_round1_kB"] = static_cast<double>(afterFirst);
    state.counters["rss_round20_kB"] = static_cast<double>(afterLast);
    state.counters["rss_growth_pct"] =
        100.0 * static_cast<double>(afterLast - afterFirst) / static_cast<double>(afterFirst);
    state.counters["frame_round1_us"] = Mean(levelFrame[0]);
    state.counters["frame_round20_us"] = Mean(levelFrame[kRounds - 1]);
    state.counters["worst_level_ratio"] = slowedMost;
}
BENCHMARK(BM_CampaignLoop)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
