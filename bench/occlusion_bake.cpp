// What darkening the corners of the house costs the first frame of a level at medium and high:
// the bake itself, the same house read back from the cache folder as every start after the
// first has it, and the write that stores it. No window is needed: the bake is arithmetic on
// the house's boxes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "QuietWorld.h"
#include "content/Scenes.h"
#include "platform/window/OcclusionBake.h"

using namespace platform;

namespace {

std::filesystem::path BenchFolder(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("prankhouse-bench-occlusion-" + std::to_string(::getpid()) + "-" + name);
}

// A level's house (the first argument), its navigation mesh kept in `cacheDir` (empty: nowhere).
std::unique_ptr<World> Level(int level, const std::filesystem::path& cacheDir) {
    WorldConfig config = QuietWorld();
    config.cacheDir = cacheDir;
    auto world = std::make_unique<World>(std::move(config));
    content::RegisterScenes(*world);
    content::CreateRunServices(*world);
    world->prefs().SetInt("level", level);
    world->LoadSceneNow("GamePlay");
    return world;
}

void Count(benchmark::State& state, World& world, int receivers) {
    size_t vertices = 0, triangles = 0;
    for (const auto& o : world.objects()) {
        const auto* look = o->GetComponent<MeshRenderer>();
        if (!look || !look->baked) continue;
        vertices += look->baked->positions.size();
        triangles += look->baked->indices.size() / 3;
    }
    state.counters["receivers"] = receivers;
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(triangles);
}

// A first run, or a run on a cache folder that was cleared: every cube of the house baked.
void BM_BakeHouse(benchmark::State& state) {
    auto world = Level(static_cast<int>(state.range(0)), {});
    int receivers = 0;
    for (auto _ : state) {
        window::OcclusionBake bake;
        receivers = bake.Apply(*world);
        benchmark::DoNotOptimize(receivers);
    }
    Count(state, *world, receivers);
}
BENCHMARK(BM_BakeHouse)->Arg(1)->Arg(4)->Arg(12)->Arg(25)->Unit(benchmark::kMillisecond);

// Every start after the first: the bake read from the cache folder and checked.
void BM_ReadHouseFromDisk(benchmark::State& state) {
    const auto folder = BenchFolder("read");
    std::filesystem::remove_all(folder);
    auto world = Level(static_cast<int>(state.range(0)), folder);
    window::OcclusionBake{}.Apply(*world);
    int receivers = 0;
    for (auto _ : state) {
        window::OcclusionBake bake;
        receivers = bake.Apply(*world);
        if (bake.diskHits() != 1) state.SkipWithError("the house was not read from the disk");
    }
    Count(state, *world, receivers);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadHouseFromDisk)->Arg(1)->Arg(4)->Arg(12)->Arg(25)->Unit(benchmark::kMillisecond);

// The first run on a cache folder: the bake and the write that keeps it.
void BM_BakeAndStoreLevel1House(benchmark::State& state) {
    const auto folder = BenchFolder("store");
    auto world = Level(1, folder);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            if (e.path().filename().string().rfind("occlusion-", 0) == 0)
                std::filesystem::remove(e.path());
        }
        state.ResumeTiming();
        window::OcclusionBake bake;
        bake.Apply(*world);
        if (bake.bakeCount() != 1) state.SkipWithError("the house was not baked");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BakeAndStoreLevel1House)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
