// What the player's own controls and the captions cost in play: one frame of level 1, the
// player in the house with the television on beside him and the neighbour about, with captions
// off and on, and with the default bindings and a changed set, each frame fed by the window's
// controls as a windowed run is. Off must cost what the game cost before either existed.
#include <benchmark/benchmark.h>

#include "QuietWorld.h"
#include "RatioReporter.h"
#include "content/Scenes.h"
#include "flow/Captions.h"
#include "levels/Level1_Cutscene1.h"
#include "platform/Scene.h"
#include "platform/window/Controls.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

// One frame as a windowed run has it: the controls fed into the touch layer, then the step. Kept
// out of line, so that an instruction count (valgrind --tool=callgrind
// --toggle-collect='*PlayOneFrame*') counts the frames alone, whatever the machine is doing.
[[gnu::noinline]] void PlayOneFrame(World& world, window::Controls& controls) {
    controls.Apply(world);
    world.Step(kFrame);
}

// Args: captions (0 off, 1 on), bindings (0 the defaults, 1 changed).
void BM_PlayFrame(benchmark::State& state) {
    World world(QuietWorld());
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.prefs().SetInt("level", 1);
    world.prefs().SetInt("captions", static_cast<int>(state.range(0)));
    if (state.range(1) == 1) {
        auto& bindings = world.System<InputBindings>();
        bindings.AssignKey(PlayAction::MoveForward, KeyCode::I);
        bindings.AssignKey(PlayAction::PickUp, KeyCode::G);
        bindings.AssignKey(PlayAction::Fire, KeyCode::MouseRight);
        bindings.AssignPad(PlayAction::Jump, PadButton::B);
        bindings.AssignPad(PlayAction::Hint, PadButton::RightShoulder);
    }
    world.LoadSceneNow("GamePlay");
    for (int i = 0; i < 60 * 7; ++i) world.Step(kFrame);
    Level1_Cutscene1::instance->Dialog1Close();
    // A sound that carries meaning, so that captions on have a line to keep up.
    SceneObject& tv = world.CreateObject("BenchTelevision");
    tv.SetPosition(world.Find("Player")->position() + Vec3(2, 1, 0));
    auto& sound = tv.AddComponent<AudioSource>();
    sound.clip = "tv";
    sound.loop = true;
    sound.Play();
    window::Controls controls;
    controls.SetView(LayoutUi(world, 1280, 720), 1280, 720);
    controls.KeyDown(world, world.System<InputBindings>().key(PlayAction::Run));
    // A first frame finds the scene's cameras and prompts once; what is timed is the steady play.
    for (int i = 0; i < 3; ++i) {
        controls.Apply(world);
        world.Step(kFrame);
    }
    for (auto _ : state) PlayOneFrame(world, controls);
    state.counters["caption_lines"] =
        static_cast<double>(world.Find("Canvas")->Require<Captions>().lines().size());
}
BENCHMARK(BM_PlayFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"captions", "bindings"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"captions on / off", "BM_PlayFrame/captions:1/bindings:0",
                           "BM_PlayFrame/captions:0/bindings:0"},
                          {"changed bindings / defaults", "BM_PlayFrame/captions:0/bindings:1",
                           "BM_PlayFrame/captions:0/bindings:0"}});
}
