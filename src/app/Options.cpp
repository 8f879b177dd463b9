/*
 * Turns the command line into one Options value in a single pass from left to right, then checks
 * the one rule that spans two flags. The data and cache folders are filled in from the environment
 * first, so a flag can overwrite them. A flag that takes a value pulls the next word through a
 * shared helper, which also moves the loop index. The first bad word ends the parse with nullopt
 * and a message in the error string.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdlib>

#include "app/ParseNumber.h"
#include "platform/text/LanguageRules.h"

namespace app {

// The ranges quoted here are plain text. ParseOptions checks levels 1 to 25 and the frame time on
// its own, so a changed bound has to be changed in both places.
const char* UsageText() {
    return "usage: prankhouse [options]\n"
           "  --help                 show this text\n"
           "  --version              print the version\n"
           "  --level N              start the gameplay scene at level N (1-25)\n"
           "  --headless             no window and no sound device; the same simulation\n"
           "  --script FILE          run an automation script (- reads standard input)\n"
           "  --autoplay N|all       play level N, or every level in order, by its walkthrough\n"
           "                         and report the result\n"
           "  --data-dir DIR         where the preferences live (default "
           "$XDG_DATA_HOME/prankhouse;\n"
           "                         a script or an autoplay without it plays on a fresh\n"
           "                         temporary folder)\n"
           "  --cache-dir DIR        where what speeds up the next start is kept (default "
           "$XDG_CACHE_HOME/prankhouse)\n"
           "  --seed N               fix every random draw\n"
           "  --frame-time S         fixed frame time of headless runs, 0.0001 to 1 seconds\n"
           "                         (default 1/60)\n"
           "  --scene NAME           start in that scene\n"
           "  --quit-after SECONDS   end the run after that much frame time\n"
           "  --network auto|on|off  what the device reports as its network connection\n"
           "  --screenshot FILE      write a PNG of the last frame\n"
           "  --fullscreen           open the window full screen\n"
           "  --window-size WxH      open the window at that size in pixels (default 1280x720)\n"
           "  --quality PRESET       graphics preset for this run: low, medium or high\n"
           "  --time-keys            testing aid: keys 7, 8, 9 and 0 set the time scale to\n"
           "                         0, 0.05, 0.3 and 1\n"
           "  --language CODE        play this run in that language (en, de, pt-BR, ...)\n"
           "  --game-files DIR       where the game's own files are (its text tables in\n"
           "                         DIR/text); found beside the program by default\n";
}

namespace {

// A year of frame time: far past any run, yet small enough to count in a float.
constexpr float kMostQuitAfter = 365.0f * 24 * 60 * 60;

// An XDG folder: its variable when set, else the usual one under home.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& underHome,
                                const char* fallback) {
    // A variable set to the empty string counts as unset. XDG_DATA_HOME=/d gives /d/prankhouse.
    if (const char* xdg = std::getenv(variable); xdg && *xdg) {
        return std::filesystem::path(xdg) / "prankhouse";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / underHome / "prankhouse";
    }
    // With no home either, the folder is relative to the working directory.
    return std::filesystem::path(fallback);
}

}  // namespace

// With HOME=/h and no XDG_DATA_HOME this is /h/.local/share/prankhouse.
std::filesystem::path DefaultDataDir() {
    return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share", ".prankhouse");
}

std::filesystem::path DefaultCacheDir() {
    return XdgFolder("XDG_CACHE_HOME", ".cache", ".prankhouse-cache");
}

// The first element is already read as an option, so the caller leaves the program's name out. The
// error string is written only on failure.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.dataDir = DefaultDataDir();
    o.cacheDir = DefaultCacheDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as it is, even one that begins with a dash, which is how `--script
        // -` works. Moving i here keeps the loop from reading that word again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad word later on the line still fails.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--level" || a == "--autoplay") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // For --level the word `all` falls through to the number check and is refused there.
            if (a == "--autoplay" && v == "all") {
                // StoreStartLevel and RunAutoplay compare with this value before they use the
                // number as a level.
                o.autoplay = Options::kAllLevels;
            } else if (!ParseWhole(v, n) || n < 1 || n > 25) {
                error = a;
                error += " takes a level number from 1 to 25";
                error += a == "--autoplay" ? " or all" : "";
                error += ", not \"" + v + "\"";
                return std::nullopt;
            } else {
                (a == "--level" ? o.level : o.autoplay) = n;
            }
        } else if (a == "--quality") {
            if (!value(v)) return std::nullopt;
            const char* const presets[] = {"low", "medium", "high"};
            // What is stored is the preset's position: low is 0, medium 1, high 2. This i is a
            // separate variable and leaves the argument index alone.
            for (int i = 0; i < 3; ++i) {
                if (v == presets[i]) o.quality = i;
            }
            if (!o.quality) {
                error = "--quality takes low, medium or high, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            // Only stored here. RunScript opens it, and reports a file it cannot read.
            o.script = v;
        } else if (a == "--data-dir" || a == "--cache-dir") {
            if (!value(v)) return std::nullopt;
            // The helper only ensures that a word is there, and `--data-dir ""` passes it. RunGame
            // reads an empty data folder as none at all.
            if (v.empty()) {
                error = a + " needs a folder";
                return std::nullopt;
            }
            if (a == "--data-dir") {
                o.dataDir = v;
                // Lets RunGame tell a named folder from the default: without this mark, a script
                // or an autoplay plays on a scratch folder.
                o.dataDirGiven = true;
            } else {
                o.cacheDir = v;
            }
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseWhole(v, s)) {
                error = "--seed takes a non-negative whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // Zero is a seed like any other: RunGame asks whether one was given, not what it is.
            o.seed = s;
        } else if (a == "--frame-time" || a == "--quit-after") {
            float f = 0;
            if (!value(v)) return std::nullopt;
            // NaN fails every comparison and so passed a check of what it is not; these say
            // what a value is, and an endless run is what leaving the flag out means. A frame
            // time has a floor, not only a sign: a denormal is above zero, yet no run at it
            // would ever reach its end.
            bool ok = ParseReal(v, f) && std::isfinite(f) &&
                      (a == "--frame-time" ? f >= kShortestFrameTime && f <= 1
                                           : f >= 0 && f <= kMostQuitAfter);
            if (!ok) {
                error = a == "--frame-time"
                            ? "--frame-time takes seconds from 0.0001 to 1, not \"" + v + "\""
                            : "--quit-after takes seconds from 0 to " +
                                  std::to_string(int(kMostQuitAfter)) + ", not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--frame-time") {
                // A headless run keeps this step throughout. In a window, RunFrames uses it for
                // the first frame only and then takes what EndFrame returns.
                o.frameTime = f;
            } else {
                // Zero is allowed: RunFrames then stops before its first step, as 0 elapsed
                // seconds already reach the limit.
                o.quitAfter = f;
            }
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            // Scenes are not registered yet, so RunGame checks the name later. In FirstScene it
            // wins over --level.
            o.scene = v;
        } else if (a == "--network") {
            if (!value(v)) return std::nullopt;
            if (v == "auto") {
                o.network = platform::NetworkMode::Auto;
            } else if (v == "on") {
                o.network = platform::NetworkMode::On;
            } else if (v == "off") {
                o.network = platform::NetworkMode::Off;
            } else {
                error = "--network takes auto, on or off, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--language") {
            if (!value(v)) return std::nullopt;
            // This judges the code's form alone. Whether the game has a table for it is known once
            // the world is made, and RunGame checks it then.
            if (!platform::CanonicalLanguageCode(v)) {
                error =
                    "--language takes a language code such as en, de or pt-BR, not \"" + v + "\"";
                return std::nullopt;
            }
            // The canonical spelling is kept because RunGame compares it for equality with the
            // language the world settled on.
            o.language = *platform::CanonicalLanguageCode(v);
        } else if (a == "--game-files") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--game-files needs a folder";
                return std::nullopt;
            }
            // Replaces the search in FindGameFiles outright, so the folder is not tested for a
            // `text` directory.
            o.gameFiles = v;
        } else if (a == "--time-keys") {
            o.timeKeys = true;
        } else if (a == "--window-size") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            int w = 0, h = 0;
            // The npos test has to come first. Without an x, both substr calls would return the
            // whole word, and `800` would pass as 800x800. `1280x720` splits at index 4 into 1280
            // and 720.
            bool ok = x != std::string::npos && ParseWhole(v.substr(0, x), w) &&
                      ParseWhole(v.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 &&
                      h <= 16384;
            if (!ok) {
                error = "--window-size takes WIDTHxHEIGHT in pixels, each 64 to 16384, not \"" + v +
                        "\"";
                return std::nullopt;
            }
            o.windowSize = std::pair{w, h};
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            // Accepted together with --headless too; RunFrames and RunScript report the lack of a
            // window at the end of the run.
            o.screenshot = v;
        } else {
            // Options match as whole words, so `--level=3` and any stray word end up here.
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two flags does not matter. RunGame looks at
    // the script first and would otherwise drop the autoplay silently.
    if (o.script && o.autoplay) {
        error = "--script and --autoplay cannot be used together";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
