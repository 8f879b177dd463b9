// Any bytes at all as the ads file: the parser must not fail, every value it keeps must be one
// the networks can run with, and what it reports must be printable and few.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "platform/TextLines.h"
#include "platform/ads/AdSettings.h"

namespace {

void RequireRunnable(const platform::AdNetworkBehaviour& n) {
    Require(n.fillRate >= 0 && n.fillRate <= 1);
    Require(n.initLatency >= 0 && n.initLatency <= 3600);
    Require(n.latencyMin >= 0 && n.latencyMin <= n.latencyMax && n.latencyMax <= 3600);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::AdSettings settings;
    std::vector<std::string> warnings;
    platform::ParseAdSettings(text, "ads", settings, warnings);
    // The quoted lines, the count of the others and one note for each network's latencies.
    Require(warnings.size() <= platform::kQuotedBadLines + 3);
    for (const std::string& w : warnings) {
        Require(Printable(w));
        Require(w.size() < 400);
    }
    RequireRunnable(settings.primary);
    RequireRunnable(settings.secondary);
    Require(settings.closeDelay >= 0 && settings.closeDelay <= 3600);
    Require(settings.videoLength > 0 && settings.videoLength <= 3600);
    Require(settings.skipDelay >= 0 && settings.skipDelay <= 3600);
    return 0;
}
