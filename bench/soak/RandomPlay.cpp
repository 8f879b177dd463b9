// The memory soak: one run of the real game, played at random through the player's own controls
// for a given number of seconds, with its resident memory followed as it goes. After the first
// minute (start-up, the first builds of every scene, the caches filling) the memory must stay
// within a few percent of where it stood then; the curve is printed either way.
//
//   soak_random_play --seconds 600 --ads on|off [--seed N] [--every 30] [--tolerance 5]
//
// Exit 0 when the curve stayed flat, 1 when it did not, 2 for bad arguments or a run that ended.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/Console.h"
#include "content/Scenes.h"
#include "platform/Scene.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Settings {
    double seconds = 600;
    bool ads = true;
    uint64_t seed = 1;
    double every = 30;
    double settle = 60;    // seconds before the curve must be flat
    double tolerance = 5;  // percent
};

bool Parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--seconds") {
            s.seconds = std::atof(value.c_str());
        } else if (flag == "--ads") {
            if (value != "on" && value != "off") return false;
            s.ads = value == "on";
        } else if (flag == "--seed") {
            s.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (flag == "--every") {
            s.every = std::atof(value.c_str());
        } else if (flag == "--tolerance") {
            s.tolerance = std::atof(value.c_str());
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && s.seconds > 0 && s.every > 0;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The player: looks at the screen (the scene, the focus, what is up) and does one thing, the
// way a restless player would, through the console's commands only.
class RandomPlayer {
  public:
    RandomPlayer(World& world, app::Console& console, uint64_t seed)
        : world_(world), console_(console), random_(seed) {}

    void Move() {
        const std::string scene = world_.sceneName();
        if (Is("active.AdCover")) {
            ++cards_;
            return CloseTheCard();
        }
        if (scene == "GamePlay") return Play();
        if (scene == "MainMenu" || scene == "LevelSelection") return Menus();
        Do("run 0.5");  // the splash, the loading screen
    }
    int gameplayLoads() const { return gameplayLoads_; }
    int cards() const { return cards_; }  // moves that found an advertisement over the game

  private:
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    void Do(const std::string& line) { console_.Execute(line); }
    bool Is(const std::string& expr) {
        std::string error;
        return console_.Evaluate(expr, error) == "1";
    }
    std::string Focus() {
        std::string error;
        return console_.Evaluate("focus", error).value_or("none");
    }

    void CloseTheCard() {
        Do("run 1");
        Do(Roll(2) ? "press Escape" : "pad B");
    }

    // The exit question's "Quit" would end the run; every other button is fair game.
    void PressTheFocus() {
        if (Focus() == "GameExit") {
            Do("press Escape");
        } else {
            Do(Roll(2) ? "press Return" : "pad A");
        }
    }

    void Menus() {
        static const char* kKeys[] = {"Up", "Down", "Left", "Right", "Tab", "Escape"};
        switch (Roll(10)) {
            case 0:
            case 1:
            case 2:
                PressTheFocus();
                break;
            case 3:
                StartALevel();
                break;
            case 4:
                Do("run " + std::to_string(Between(0.2f, 2)));
                break;
            default:
                Do(std::string("press ") + kKeys[Roll(6)]);
                Do("frames 3");
                break;
        }
    }

    void StartALevel() {
        Do("pref set level " + std::to_string(1 + Roll(25)));
        Do("load GamePlay");
        ++gameplayLoads_;
    }

    void Play() {
        static const char* kAxes[] = {"Vertical", "Horizontal", "Mouse X", "Mouse Y"};
        static const char* kKeys[] = {"F", "T", "O", "I", "Space", "LeftShift", "Fire1"};
        switch (Roll(24)) {
            case 0:
                Do("call GameManager.LevelComplete");
                break;
            case 1:
                Do("call GameManager.GameOver");
                break;
            case 2:
                StartALevel();
                break;
            case 3:
                Do("load MainMenu");
                break;
            case 4:
                Do("call AppLifecycle.GoToBackground");
                Do("run 0.5");
                Do("call AppLifecycle.ReturnToForeground");
                break;
            case 5:
            case 6:
                PressTheFocus();  // the pause, complete and caught panels' buttons
                break;
            case 7:
                Do("press Escape");
                break;
            case 8:
            case 9:
            case 10:
                Do(std::string("key ") + kKeys[Roll(7)] + " tap");
                break;
            default:
                Do(std::string("axis ") + kAxes[Roll(4)] + " " + std::to_string(Between(-1, 1)));
                Do("run " + std::to_string(Between(0.1f, 1.5f)));
                break;
        }
    }

    World& world_;
    app::Console& console_;
    std::mt19937_64 random_;
    int gameplayLoads_ = 0;
    int cards_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!Parse(argc, argv, s)) {
        std::fprintf(stderr,
                     "usage: soak_random_play --seconds S --ads on|off [--seed N] [--every S] "
                     "[--tolerance PERCENT]\n");
        return 2;
    }
    // A data and cache folder of its own, written as a player's would be.
    fs::path dir = fs::temp_directory_path() /
                   ("prankhouse-soak-" + std::to_string(::getpid()) + (s.ads ? "-ads" : ""));
    fs::remove_all(dir);
    WorldConfig config;
    config.dataDir = dir / "data";
    config.cacheDir = dir / "cache";
    config.seed = s.seed;
    config.echoLog = false;
    config.network = NetworkMode::On;
    config.ads = s.ads ? AdSettings() : AdSettings::Off();
    int verdict = 0;
    {
        World world(std::move(config));
        content::RegisterScenes(world);
        content::CreateRunServices(world);
        world.LoadSceneNow(content::kFirstScene);
        std::ostream nowhere(nullptr);  // what the commands say is of no interest here
        app::Console console(world, 1.0f / 60, nowhere, nowhere);
        RandomPlayer player(world, console, s.seed);

        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        std::printf("ads %s, %.0f s, sampled every %.0f s\n", s.ads ? "on" : "off", s.seconds,
                    s.every);
        // The resident memory is the highest it stood since the last sample: a menu holds less
        // than a level does, so one reading would say more of where the player was than of what
        // the game keeps. Beside it, the heap in use: the two apart tell memory the game still
        // holds from pages the allocator keeps after it was given back.
        std::printf("%8s %12s %8s %8s %10s %10s\n", "seconds", "game s", "loads", "cards",
                    "rss peak kB", "heap kB");
        long settled = 0, highest = 0, lowest = 0, peak = 0;
        double next = 0;
        while (elapsed() < s.seconds) {
            player.Move();
            if (world.device().quitRequested()) {
                std::fprintf(stderr, "soak: the game was quit; the soak cannot go on\n");
                return 2;
            }
            peak = std::max(peak, ResidentKilobytes());
            if (elapsed() < next) continue;
            const long rss = peak;
            peak = 0;
            std::printf("%8.0f %12.0f %8d %8d %10ld %10zu\n", elapsed(), world.time().time,
                        player.gameplayLoads(), player.cards(), rss, mallinfo2().uordblks / 1024);
            std::fflush(stdout);
            if (next >= s.settle) {
                if (!settled) settled = lowest = highest = rss;
                lowest = std::min(lowest, rss);
                highest = std::max(highest, rss);
            }
            next += s.every;
        }
        if (settled) {
            const double up = 100.0 * (highest - settled) / settled;
            const double down = 100.0 * (settled - lowest) / settled;
            const bool flat = up <= s.tolerance && down <= s.tolerance;
            std::printf(
                "after %.0f s: %ld kB; since then from %+.1f%% to %+.1f%%: %s (within %.0f%%)\n",
                s.settle, settled, -down, up, flat ? "flat" : "NOT flat", s.tolerance);
            verdict = flat ? 0 : 1;
        }
    }
    fs::remove_all(dir);
    return verdict;
}
