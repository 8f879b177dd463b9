// What the words cost: reading the six text tables at start, making a label's words, switching
// the language of a whole screen, and fitting a long prompt to its box.
#include <benchmark/benchmark.h>

#include "QuietWorld.h"
#include "content/Scenes.h"
#include "platform/Scene.h"
#include "platform/window/TextFit.h"

using namespace platform;

namespace {

const char* const kTables = PRANKHOUSE_SOURCE_DIR "/data/text";

// Every table of the folder read and checked, as a run does once before its first scene.
void BM_ReadTables(benchmark::State& state) {
    ErrorLog log;
    log.SetEcho(false);
    size_t entries = 0;
    for (auto _ : state) {
        Texts texts(log);
        texts.LoadFolder(kTables);
        entries = 0;
        for (const Language& l : texts.languages()) entries += texts.Table(l.code)->entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ReadTables)->Unit(benchmark::kMicrosecond);

// One label's words, with a count in them, in a language that falls back on English for them.
void BM_SayWithCount(benchmark::State& state) {
    ErrorLog log;
    log.SetEcho(false);
    Texts texts(log);
    texts.LoadFolder(kTables);
    texts.SetLanguage("ru");
    for (auto _ : state) {
        std::string words = texts.Say("shop.price", {NumberArg("count", 40000)});
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_SayWithCount);

// The player picks another language: every label and button of the main menu, its panels
// included, makes its words again in the frame that follows.
void BM_SwitchLanguageOfTheMainMenu(benchmark::State& state) {
    WorldConfig c = QuietWorld();
    c.textFolder = kTables;
    World world(std::move(c));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.LoadSceneNow("MainMenu");
    world.Step(1.0f / 60);
    bool german = false;
    for (auto _ : state) {
        world.texts().SetLanguage((german = !german) ? "de" : "en");
        world.Step(1.0f / 60);
    }
    state.counters["labels"] = static_cast<double>(world.FindComponents<TextLabel>(true).size() +
                                                   world.FindComponents<Button>(true).size());
}
BENCHMARK(BM_SwitchLanguageOfTheMainMenu)->Unit(benchmark::kMicrosecond);

// The longest prompt of the levels at the largest text size, fitted to the prompt's box at a
// 720-pixel-high window: wrapped, and shrunk until it fits.
void BM_FitALongPrompt(benchmark::State& state) {
    window::Font font;
    std::string error;
    if (!font.Load(window::FindFontFile("DejaVu Sans"), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string prompt =
        "He has shut the children who lost their ball in his store room! Slip in at the back "
        "door, open the store-room door, then lead them to the glowing circle at the front door.";
    window::TextBox box{prompt, {0, 0, 860, 104}, 42, window::SmallestTextSize(42, 1), false};
    int size = 0;
    for (auto _ : state) {
        size = window::FitText(font, box).pixelSize;
        benchmark::DoNotOptimize(size);
    }
    state.counters["pixels"] = size;
}
BENCHMARK(BM_FitALongPrompt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
