#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How one of the local ad networks behaves. Times are seconds of frame time.
struct AdNetworkBehaviour {
    bool initFails = false;    // initialization reports a failure instead of completing
    float initLatency = 0.5f;  // seconds from the start of initialization to its report [>=0]
    float fillRate = 1.0f;     // share of loads that fill [0..1]
    float latencyMin = 0.2f;   // seconds a load takes, drawn between these two [>=0]
    float latencyMax = 0.8f;
};

// The `ads` file in the data folder: the networks' behaviour and the look of what they show.
// The defaults show every advertisement quickly and reliably.
struct AdSettings {
    bool enabled = true;  // false: neither network ever initializes
    AdNetworkBehaviour primary;
    AdNetworkBehaviour secondary;
    float closeDelay = 3.0f;    // seconds before a card's close button appears [>=0]
    float videoLength = 10.0f;  // seconds of a rewarded video [>0]
    float skipDelay = 2.0f;     // seconds before a video's skip button appears [>=0]
    // Placements of the secondary network that play as rewarded videos; the others are cards.
    std::vector<std::string> secondaryVideoPlacements{"rewarded"};
    std::vector<std::string> secondaryPlacements{"interstitial", "rewarded"};

    static AdSettings Off() {
        AdSettings s;
        s.enabled = false;
        return s;
    }
};

// Reads `key=value` lines over `settings`, keeping what a line does not name. `#` starts a
// comment; LF, CRLF and CR line ends and a byte-order mark are read. Each bad line is skipped
// with a message naming the source and line in `warnings`, quoting it escaped and cut; past the
// first few, bad lines are only counted.
void ParseAdSettings(std::string_view text, const std::string& source, AdSettings& settings,
                     std::vector<std::string>& warnings);

// The file if it exists (a missing file is no error: the defaults stand). Something other than
// a regular file in its place, or a file far too large, is reported and not read.
AdSettings LoadAdSettings(const std::filesystem::path& file, std::vector<std::string>& warnings);

}  // namespace platform
