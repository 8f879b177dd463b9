#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text of a preferences file, salvaged line by line: LF, CRLF and CR endings and a leading
// byte-order mark are read, every well-formed `key=value` line is kept and only the others are
// skipped, so one damaged line never costs the rest of a save.
struct PreferenceText {
    struct Skipped {
        int line;          // 1-based
        std::string text;  // as printable text: control bytes escaped, long lines cut
    };
    std::map<std::string, int32_t, std::less<>> values;
    std::vector<Skipped> skipped;
};

PreferenceText ParsePreferenceText(std::string_view content);

// A key is printable ASCII without spaces or '='.
bool IsValidPreferenceKey(std::string_view key);
// A whole 32-bit integer, with an optional sign; nothing else.
std::optional<int32_t> ParsePreferenceValue(std::string_view text);
}  // namespace platform
