#include "app/Game.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <tuple>

#include "app/Backend.h"
#include "app/Console.h"
#include "app/GameFiles.h"
#include "app/ScratchFolder.h"
#include "app/ScriptShowing.h"
#include "app/ScriptSource.h"
#include "content/Scenes.h"
#include "events/LevelTraits.h"
#include "platform/Scene.h"

namespace app {

using namespace platform;

namespace {

std::filesystem::path WalkthroughFile(int level, const std::filesystem::path& gameFiles) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.txt", level);
    if (const char* dir = std::getenv("PRANKHOUSE_WALKTHROUGHS"); dir && *dir) {
        return std::filesystem::path(dir) / name;
    }
    // An installed game keeps them with its other files; a built one reads the source tree's.
    std::error_code ec;
    std::filesystem::path installed = gameFiles / "walkthroughs";
    if (!gameFiles.empty() && std::filesystem::is_directory(installed, ec)) return installed / name;
    return std::filesystem::path(PRANKHOUSE_WALKTHROUGH_DIR) / name;
}

// The game's own files: the folder --game-files names, else the one beside the program or in
// the source tree.
std::filesystem::path GameFilesFor(const Options& o) {
    return o.gameFiles ? *o.gameFiles : FindGameFiles(ProgramFile(), SourceGameFiles());
}

// A run starts in the splash; a level asked for on the command line starts in play.
std::string FirstScene(const Options& o) {
    if (o.scene) return *o.scene;
    if (o.level) return "GamePlay";
    return content::kFirstScene;
}

// Returns true when no screenshot was asked for, so callers can take false as a failure and exit
// nonzero.
bool SaveScreenshot(const Options& o, Backend* backend, std::ostream& err) {
    if (!o.screenshot) return true;
    std::string error;
    if (!backend) {
        err << "prankhouse: --screenshot needs a window; a headless run draws nothing\n";
        return false;
    }
    if (!backend->SaveScreenshot(*o.screenshot, error)) {
        err << "prankhouse: cannot write the screenshot " << o.screenshot->string() << ": " << error
            << "\n";
        return false;
    }
    return true;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A script in a window plays at the fixed frame time, as fast as the machine goes, and shows
// its progress a few times a second; a screenshot at its end draws that moment in whole.
int RunScript(World& world, const Options& o, Backend* backend, std::ostream& out,
              std::ostream& err) {
    Console console(world, o.frameTime, out, err);
    ScriptShowing showing;
    if (backend) {
        console.SetAfterFrame([&world, backend, &showing] {
            // A closed window, or the system asking the game to stop (a terminal's interrupt, a
            // session ending), ends a script where it is, as it ends play.
            if (!backend->PumpEvents(world)) world.device().Quit();
            double start = WallSeconds();
            if (!showing.Draws(start)) {
                backend->SkipFrame(world);
                return;
            }
            backend->Render(world);
            backend->EndFrame();
            showing.Drew(start, WallSeconds());
        });
    }
    std::string error = *o.script == "-" && o.standardInputClosed ? "it is closed" : "";
    std::unique_ptr<ScriptSource> source =
        error.empty() ? ScriptSource::Open(*o.script, error) : nullptr;
    const std::string name = *o.script == "-" ? "standard input" : *o.script;
    if (!source) {
        err << "prankhouse: cannot read the script " << name << ": " << error << "\n";
        return 2;
    }
    std::istream in(source.get());
    int code = console.Run(in, name);
    world.prefs().Flush();
    if (!SaveScreenshot(o, backend, err) && code == 0) code = 1;
    return code;
}

struct LevelResult {
    int code = 0;  // the walkthrough's exit code
    const char* result = "";
    double gameSeconds = 0;
};

// Plays a level by its walkthrough on `world` as it stands and says how it ended.
LevelResult PlayWalkthrough(World& world, int level, const Options& o, std::ostream& err) {
    std::filesystem::path file = WalkthroughFile(level, GameFilesFor(o));
    std::ifstream in(file);
    if (!in) {
        err << "prankhouse: level " << level << " has no walkthrough (" << file.string() << ")\n";
        return {2, "no walkthrough", 0};
    }
    double start = world.time().time;
    std::ostringstream quiet;
    Console console(world, o.frameTime, quiet, err);
    int code = console.Run(in, file.string());
    std::string error;
    auto completed = console.Evaluate("active.pnLevelComplete", error);
    auto failed = console.Evaluate("active.pnGameOver", error);
    const char* result = code != 0          ? "walkthrough failed"
                         : completed == "1" ? "complete"
                         : failed == "1"    ? "failed"
                                            : "unfinished";
    return {code, result, world.time().time - start};
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// A card the end of a level brought up is closed the way a player closes it, once its close
// button shows, so the next level starts on a clear screen as it does at the start of a run.
void CloseCard(World& world, const Options& o, std::ostream& err) {
    if (!world.cover()) return;
    std::ostringstream quiet;
    Console console(world, o.frameTime, quiet, err);
    std::istringstream close("until active.AdClose == 1 60\nclick AdClose\n");
    console.Run(close, "closing the card");
}

// Plays a level, or every level in order in this one run, by its walkthrough, and says in one
// line per level how it ended; the whole game ends with its total game and wall time.
int RunAutoplay(World& world, const Options& o, std::ostream& out, std::ostream& err) {
    if (*o.autoplay != Options::kAllLevels) {
        LevelResult r = PlayWalkthrough(world, *o.autoplay, o, err);
        out << "level " << *o.autoplay << ": " << r.result << " in " << Seconds(r.gameSeconds)
            << " game seconds\n";
        return r.code;
    }
    auto wallStart = std::chrono::steady_clock::now();
    int code = 0, completed = 0;
    double gameSeconds = 0;
    for (int level = 1; level <= levels::kLevelCount; ++level) {
        CloseCard(world, o, err);
        LevelResult r = PlayWalkthrough(world, level, o, err);
        out << "level " << level << ": " << r.result << " in " << Seconds(r.gameSeconds)
            << " game seconds" << std::endl;
        gameSeconds += r.gameSeconds;
        if (r.code == 0 && std::string_view(r.result) == "complete") ++completed;
        if (code == 0) code = r.code;
    }
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    out << "all levels: " << completed << " of " << levels::kLevelCount << " complete in "
        << Seconds(gameSeconds) << " game seconds, " << Seconds(wall.count())
        << " seconds of wall time\n";
    return code;
}

int RunFrames(World& world, const Options& o, Backend* backend, std::ostream& err) {
    double elapsed = 0;
    float dt = o.frameTime;
    while (!world.device().quitRequested()) {
        // Tested before the step: a limit of 0 runs no frame, and a limit of 1 runs 60 headless
        // frames at the default 1/60.
        if (o.quitAfter && elapsed >= *o.quitAfter) break;
        if (backend && !backend->PumpEvents(world)) break;
        world.Step(dt);
        elapsed += dt;
        if (backend) {
            backend->Render(world);
            // With a window, only the first step uses the option's frame time; later ones take
            // what EndFrame returns.
            dt = backend->EndFrame();
        }
    }
    world.prefs().Flush();
    return SaveScreenshot(o, backend, err) ? 0 : 1;
}

}  // namespace

void StoreStartLevel(World& world, const Options& o) {
    if (o.level) world.prefs().SetInt("level", *o.level);
    if (o.autoplay && *o.autoplay != Options::kAllLevels)
        world.prefs().SetInt("level", *o.autoplay);
}

int RunGame(const Options& o, std::ostream& out, std::ostream& err) {
    // Made before the world, so the world's last save lands in it before it is removed.
    ScratchFolder scratch;
    std::filesystem::path dataDir = o.dataDir;
    // Walkthroughs and scripts begin by deleting every preference, which on the player's own
    // folder is the player's save: unless a folder is named, they play on one of their own.
    if ((o.autoplay || o.script) && !o.dataDirGiven) {
        std::string error;
        if (!scratch.Make(error)) {
            err << "prankhouse: no folder for this run's preferences: " << error << "\n";
            return 1;
        }
        dataDir = scratch.path();
    }
    WorldConfig config;
    config.dataDir = dataDir;
    config.cacheDir = o.cacheDir;
    // An autoplay plays its walkthroughs on the draws they were written for, unless told others.
    constexpr uint64_t kWalkthroughSeed = 1;
    config.seed = o.seed ? *o.seed : o.autoplay ? kWalkthroughSeed : std::random_device{}();
    config.network = o.network;
    std::filesystem::path files = GameFilesFor(o);
    if (files.empty()) {
        err << "prankhouse: the game's own files were found neither beside the program nor in "
            << SourceGameFiles().string() << "; keys are shown instead of words\n";
    } else {
        config.textFolder = files / "text";
    }
    if (o.language) config.language = *o.language;
    if (!dataDir.empty()) {
        std::vector<std::string> warnings;
        config.ads = LoadAdSettings(dataDir / "ads", warnings);
        for (auto& w : warnings) err << "prankhouse: " << w << "\n";
    }
    bool windowed = !o.headless && !o.autoplay;
    if (windowed) config.device = CreateWindowDevice(o.network);
    World world(std::move(config));
    if (o.language && world.texts().language() != *o.language) {
        err << "prankhouse: there is no text table for the language \"" << *o.language
            << "\" (the game has";
        for (const Language& l : world.texts().languages()) err << " " << l.code;
        err << ")\n";
        return 2;
    }
    world.device().SetOpensUrls(windowed);
    content::RegisterScenes(world);
    content::RunServices services;
    services.timeScaleKeys = o.timeKeys;
    content::CreateRunServices(world, services);

    std::string first = FirstScene(o);
    if (!world.HasScene(first)) {
        err << "prankhouse: there is no scene named \"" << first << "\"\n";
        return 2;
    }
    StoreStartLevel(world, o);
    // A headless run finds its way through menus laid out at the window size asked for.
    if (o.windowSize)
        world.System<MenuNavigation>().SetScreen(o.windowSize->first, o.windowSize->second);

    std::unique_ptr<Backend> backend;
    if (windowed) {
        backend = CreateWindowBackend();
        if (!backend) {
            err << "prankhouse: no display backend yet; run with --headless\n";
            return 1;
        }
        WindowOptions w;
        w.fullscreen = o.fullscreen;
        if (o.windowSize) std::tie(w.width, w.height) = *o.windowSize;
        w.playerInput = !o.script;
        w.quality = o.quality;
        std::string error;
        if (!backend->Open(w, world, error)) {
            err << "prankhouse: cannot open a window: " << error << "\n"
                << "prankhouse: to play without a window, run with --headless\n";
            return 1;
        }
    }
    if (o.script) return RunScript(world, o, backend.get(), out, err);
    if (o.autoplay) return RunAutoplay(world, o, out, err);
    world.LoadSceneNow(first);
    return RunFrames(world, o, backend.get(), err);
}

}  // namespace app
