// What the screens around the levels cost: building the main menu and the level strip, and one
// frame of each while the player looks at it.
#include <benchmark/benchmark.h>

#include "QuietWorld.h"
#include "content/Scenes.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void Boot(World& world) {
    content::RegisterScenes(world);
    content::CreateRunServices(world);
}

// Loading a screen in a running world, as the menu's buttons do.
void BM_LoadScreen(benchmark::State& state, const char* scene) {
    World world(QuietWorld());
    Boot(world);
    world.LoadSceneNow(scene);
    for (auto _ : state) {
        world.LoadScene(scene);
        world.Step(kFrame);
    }
    state.counters["objects"] = static_cast<double>(world.objects().size());
}
BENCHMARK_CAPTURE(BM_LoadScreen, MainMenu, "MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadScreen, LevelSelection, "LevelSelection")->Unit(benchmark::kMicrosecond);

// One frame of a screen standing still, after the button named has been pressed: the coin
// displays follow the balance, the open shop its offers' flags, every frame.
void BM_ScreenFrame(benchmark::State& state, const char* scene, const char* pressed) {
    World world(QuietWorld());
    Boot(world);
    world.LoadSceneNow(scene);
    world.Step(kFrame);
    if (pressed) world.FindActive(pressed)->GetComponent<Button>()->Press();
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, MainMenu, "MainMenu", nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, Shop, "MainMenu", "Shop_Pan")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, LevelSelection, "LevelSelection", nullptr)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
