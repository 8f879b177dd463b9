/*
 * Turns the text of an advertising settings file into an AdSettings, starting from the defaults
 * and overwriting only the fields that valid lines name. Loading reads the file under a size limit
 * and hands its text to the parser, which looks up each key in a table of setters and lets the
 * setter check and store the value. A setter that refuses a value leaves its field alone, so a bad
 * line costs a warning and nothing else. When a key is repeated, the last valid line wins.
 */
#include "platform/ads/AdSettings.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "platform/GuardedFile.h"
#include "platform/PrintableExcerpt.h"
#include "platform/TextLines.h"

namespace platform {

namespace {

// The file holds a dozen short lines; one far past that is not an advertising setting file.
constexpr size_t kLargestFile = size_t(1) << 20;

// Carriage returns count as blanks here; a string of nothing but blanks comes back empty.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The spellings are matched exactly, so "True" is refused. On refusal `out` keeps its value.
bool ParseBool(const std::string& v, bool& out) {
    if (v == "1" || v == "on" || v == "true" || v == "yes") return out = true, true;
    if (v == "0" || v == "off" || v == "false" || v == "no") return out = false, true;
    return false;
}

// Also reads plain shares such as the fill rate; both bounds are inclusive.
bool ParseSeconds(const std::string& v, float lo, float hi, float& out) {
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value must be a number: "3s" stops at the "s" and is refused. The range test is
    // written as a negated "inside" so that NaN, which fails every comparison, is refused too.
    if (ec != std::errc() || end != v.data() + v.size() || !(f >= lo && f <= hi)) return false;
    out = f;
    return true;
}

// Blank items are dropped, so "a, ,b" gives a and b, and an empty value gives an empty list.
std::vector<std::string> ParseList(const std::string& v) {
    std::vector<std::string> out;
    std::stringstream in(v);
    std::string item;
    while (std::getline(in, item, ',')) {
        item = Trim(item);
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

using Setter = std::function<bool(AdSettings&, const std::string&)>;

// The setters hold pointers to members, not to a settings object, so one table serves every
// AdSettings passed in.
Setter Flag(bool AdSettings::*field) {
    return [field](AdSettings& s, const std::string& v) { return ParseBool(v, s.*field); };
}
Setter Number(float AdSettings::*field, float lo, float hi) {
    return [=](AdSettings& s, const std::string& v) { return ParseSeconds(v, lo, hi, s.*field); };
}
Setter NetworkFlag(AdNetworkBehaviour AdSettings::*net, bool AdNetworkBehaviour::*field) {
    return [=](AdSettings& s, const std::string& v) { return ParseBool(v, (s.*net).*field); };
}
Setter NetworkNumber(AdNetworkBehaviour AdSettings::*net, float AdNetworkBehaviour::*field,
                     float lo, float hi) {
    return [=](AdSettings& s, const std::string& v) {
        return ParseSeconds(v, lo, hi, (s.*net).*field);
    };
}

// Built once, on the first call, and shared by later lookups.
const std::map<std::string, Setter>& Setters() {
    constexpr float kLong = 3600;
    static const std::map<std::string, Setter> table = [] {
        std::map<std::string, Setter> t;
        t["enabled"] = Flag(&AdSettings::enabled);
        t["close_delay"] = Number(&AdSettings::closeDelay, 0, kLong);
        // The lower bound keeps the video length above zero.
        t["video_length"] = Number(&AdSettings::videoLength, 0.1f, kLong);
        t["skip_delay"] = Number(&AdSettings::skipDelay, 0, kLong);
        // The list replaces the defaults instead of adding to them, and no value is refused.
        t["secondary.placements"] = [](AdSettings& s, const std::string& v) {
            s.secondaryPlacements = ParseList(v);
            return true;
        };
        t["secondary.video_placements"] = [](AdSettings& s, const std::string& v) {
            s.secondaryVideoPlacements = ParseList(v);
            return true;
        };
        // Both networks get the same five keys, told apart by prefix, as in "primary.fill_rate"
        // and "secondary.fill_rate".
        for (auto [prefix, net] : {std::pair{"primary.", &AdSettings::primary},
                                   std::pair{"secondary.", &AdSettings::secondary}}) {
            std::string p = prefix;
            t[p + "init_fails"] = NetworkFlag(net, &AdNetworkBehaviour::initFails);
            t[p + "init_latency"] = NetworkNumber(net, &AdNetworkBehaviour::initLatency, 0, kLong);
            t[p + "fill_rate"] = NetworkNumber(net, &AdNetworkBehaviour::fillRate, 0, 1);
            t[p + "latency_min"] = NetworkNumber(net, &AdNetworkBehaviour::latencyMin, 0, kLong);
            t[p + "latency_max"] = NetworkNumber(net, &AdNetworkBehaviour::latencyMax, 0, kLong);
        }
        return t;
    }();
    return table;
}

}  // namespace

void ParseAdSettings(std::string_view text, const std::string& source, AdSettings& settings,
                     std::vector<std::string>& warnings) {
    TextLines lines(text);
    std::string_view raw;
    size_t bad = 0;
    // Every quote of the file is escaped and cut, so no line of it reaches a terminal as it is.
    auto warn = [&](const std::string& message) {
        // Counts past the limit as well, because the closing summary needs the total.
        if (++bad <= kQuotedBadLines) {
            warnings.push_back(source + ":" + std::to_string(lines.number()) + ": " + message);
        }
    };
    while (lines.Next(raw)) {
        // Without a "#", find gives npos and substr keeps the whole line. A value can therefore
        // never contain "#".
        std::string line = Trim(std::string(raw.substr(0, raw.find('#'))));
        if (line.empty()) continue;
        // The first "=" splits the line; later ones stay in the value.
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            warn("expected key=value, got \"" + PrintableExcerpt(line) + "\"");
            continue;
        }
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        auto it = Setters().find(key);
        if (it == Setters().end()) {
            warn("unknown key \"" + PrintableExcerpt(key) + "\"");
        } else if (!it->second(settings, value)) {
            // The key can be quoted as it is, since it has just matched one in the table.
            warn("bad value \"" + PrintableExcerpt(value) + "\" for " + key);
        }
    }
    if (bad > kQuotedBadLines) {
        warnings.push_back(source + ": " + std::to_string(bad - kQuotedBadLines) +
                           " more bad lines were skipped");
    }
    // Checked after the last line because the two latencies may come in either order, or one may
    // be left at its default: latency_min=2 alone meets the default maximum of 0.8, which is
    // raised to 2.
    for (auto* net : {&settings.primary, &settings.secondary}) {
        if (net->latencyMax < net->latencyMin) {
            warnings.push_back(source + ": latency_max is below latency_min; using latency_min");
            net->latencyMax = net->latencyMin;
        }
    }
}

AdSettings LoadAdSettings(const std::filesystem::path& file, std::vector<std::string>& warnings) {
    AdSettings settings;
    GuardedRead read = ReadGuardedFile(file, kLargestFile);
    if (read.outcome == GuardedRead::Outcome::Refused) {
        warnings.push_back(file.string() + " was not read because " + read.why +
                           "; the advertising defaults stand");
    }
    // A missing file ends here without a warning, a refused one with the warning above.
    if (read.outcome != GuardedRead::Outcome::Read) return settings;
    ParseAdSettings(read.content, file.string(), settings, warnings);
    return settings;
}

}  // namespace platform
