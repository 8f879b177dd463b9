/*
 * Turns the text of a preferences file into a map of values and a list of the lines that could not
 * be used. Each line is trimmed, split at its first '=' and both halves checked; a failure is
 * recorded and reading goes on. PreferenceStore checks new keys by the same rule, so what it
 * writes can be read back.
 */
#include "platform/PreferenceText.h"

#include <charconv>

#include "platform/PrintableExcerpt.h"
#include "platform/TextLines.h"

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool IsValidPreferenceKey(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char ch : key) {
        if (ch <= 0x20 || ch >= 0x7f || ch == '=') return false;
    }
    return true;
}

std::optional<int32_t> ParsePreferenceValue(std::string_view text) {
    // from_chars takes a minus but not a plus; a hand-edited "+7" means 7.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        // A second sign blocks this step, or "+-7" would be read as -7.
        text.remove_prefix(1);
    }
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing stops at the first character that is no digit, so the end must be compared too:
    // "12x" is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

PreferenceText ParsePreferenceText(std::string_view content) {
    PreferenceText result;
    TextLines lines(content);
    std::string_view raw;
    while (lines.Next(raw)) {
        const int number = lines.number();
        std::string_view line = Trim(raw);
        // Blank lines are not recorded as skipped, so they do not count as damage.
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::optional<int32_t> value;
        std::string_view key;
        if (eq != std::string_view::npos) {
            key = Trim(line.substr(0, eq));
            value = ParsePreferenceValue(Trim(line.substr(eq + 1)));
        }
        if (!value || !IsValidPreferenceKey(key)) {
            result.skipped.push_back({number, PrintableExcerpt(raw)});
            continue;
        }
        auto it = result.values.find(key);
        if (it == result.values.end()) {
            result.values.emplace(std::string(key), *value);
        } else {
            // The last of several lines with the same key wins.
            it->second = *value;
        }
    }
    return result;
}

}  // namespace platform
