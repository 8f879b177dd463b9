// What the keyboard's focus costs: the check the window makes every frame before drawing (is
// the focused button still in reach, did a panel open), and one arrow press, on the real screens.
#include <benchmark/benchmark.h>

#include "QuietWorld.h"
#include "content/Scenes.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void Open(World& world, const char* scene, const char* pressed) {
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.prefs().SetInt("levelUnlock", 6);
    world.LoadSceneNow(scene);
    for (int i = 0; i < 3; ++i) world.Step(kFrame);
    if (pressed) world.FindActive(pressed)->GetComponent<Button>()->Press();
    world.Step(kFrame);
}

// The window's frame: it lays the interface out for drawing anyway, and hands that layout over.
void BM_FocusUpkeep(benchmark::State& state, const char* scene, const char* pressed) {
    World world(QuietWorld());
    Open(world, scene, pressed);
    std::vector<UiNode> nodes = LayoutUi(world, 1280, 720);
    MenuNavigation& menu = world.System<MenuNavigation>();
    for (auto _ : state) benchmark::DoNotOptimize(menu.Focused(nodes));
    state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK_CAPTURE(BM_FocusUpkeep, MainMenu, "MainMenu", nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FocusUpkeep, Shop, "MainMenu", "Shop_Pan")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FocusUpkeep, LevelSelection, "LevelSelection", nullptr)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FocusUpkeep, GamePlay, "GamePlay", nullptr)->Unit(benchmark::kMicrosecond);

// One press of an arrow key: the layout made afresh, then the step. Right and Left in turn, so
// the focus goes back and forth along the strip.
void BM_ArrowPress(benchmark::State& state, const char* scene, const char* pressed) {
    World world(QuietWorld());
    Open(world, scene, pressed);
    MenuNavigation& menu = world.System<MenuNavigation>();
    bool right = true;
    for (auto _ : state) {
        menu.KeyPressed(right ? MenuKey::Right : MenuKey::Left);
        right = !right;
    }
}
BENCHMARK_CAPTURE(BM_ArrowPress, Shop, "MainMenu", "Shop_Pan")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ArrowPress, LevelSelection, "LevelSelection", nullptr)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
