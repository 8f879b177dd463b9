#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Device.h"

namespace app {

// The shortest frame time a headless run may step by, in seconds: ten thousand frames a second.
inline constexpr float kShortestFrameTime = 1e-4f;

// The command line, parsed. Every flag of the game is here.
struct Options {
    bool help = false;
    bool version = false;
    std::optional<int> level;
    bool headless = false;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<int> autoplay;        // a level, or kAllLevels
    static constexpr int kAllLevels = 0;
    std::filesystem::path dataDir;  // the player's own folder unless --data-dir names another
    bool dataDirGiven = false;
    std::filesystem::path cacheDir;
    std::optional<uint64_t> seed;
    float frameTime = 1.0f / 60;  // seconds, headless runs [kShortestFrameTime .. 1]
    std::optional<std::string> scene;
    std::optional<float> quitAfter;  // seconds of frame time
    platform::NetworkMode network = platform::NetworkMode::Auto;
    std::optional<std::filesystem::path> screenshot;
    bool fullscreen = false;
    std::optional<std::pair<int, int>> windowSize;  // pixels, width and height
    // The graphics preset of this run: 0 low, 1 medium, 2 high; the stored one when absent.
    std::optional<int> quality;
    bool timeKeys = false;  // testers: keys 7, 8, 9, 0 set the time scale to 0, 0.05, 0.3, 1
    bool standardInputClosed = false;  // found so at start, not a flag: no script can come from it
    std::optional<std::string> language;             // a language code, for this run alone
    std::optional<std::filesystem::path> gameFiles;  // where the text tables are; else found
};

// Parses argv; on a bad flag returns nullopt and says what was wrong in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// $XDG_DATA_HOME/prankhouse, or ~/.local/share/prankhouse.
std::filesystem::path DefaultDataDir();
// $XDG_CACHE_HOME/prankhouse, or ~/.cache/prankhouse.
std::filesystem::path DefaultCacheDir();

const char* UsageText();

}  // namespace app
