/*
 * Holds the language rules that need no table: the plural form for a count, the grouping of
 * digits, and the one accepted spelling of a language code. The functions keep no state.
 * PluralCategory looks only at the language part of its code, in lower case, so it expects a code
 * in canonical form.
 */
#include "platform/text/LanguageRules.h"

#include <cctype>

namespace platform {

namespace {

// True for an empty string, so callers check the length as well.
bool Letters(std::string_view s) {
    for (char c : s) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The last two digits decide: 21 is "one" and 22 "few", but 11, 12 and 112 are "many".
std::string_view Russian(uint64_t n) {
    uint64_t ten = n % 10, hundred = n % 100;
    if (ten == 1 && hundred != 11) return "one";
    if (ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14)) return "few";
    return "many";
}

// French and Portuguese count 0 and 1 as "one"; their "many" is for round millions ("un million
// de pièces"), where a table may give it.
std::string_view ZeroAndOne(uint64_t n) {
    if (n <= 1) return "one";
    if (n % 1000000 == 0) return "many";
    return "other";
}

}  // namespace

std::string_view LanguageOf(std::string_view code) {
    return code.substr(0, code.find('-'));
}

std::string_view PluralCategory(std::string_view languageCode, int64_t count) {
    // Negating as unsigned keeps the lowest int64_t, which has no positive counterpart, well
    // defined.
    uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    std::string_view language = LanguageOf(languageCode);
    if (language == "ru" || language == "uk" || language == "be") return Russian(n);
    if (language == "fr" || language == "pt") return ZeroAndOne(n);
    if (language == "es" || language == "it")
        return n == 1 ? "one" : n != 0 && n % 1000000 == 0 ? "many" : "other";
    return n == 1 ? "one" : "other";
}

std::string FormatNumber(int64_t number, std::string_view separator, int groupFrom) {
    uint64_t magnitude =
        number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    // The sign is not counted: -2000 has four digits here, and stays ungrouped when `groupFrom` is
    // 5.
    if (static_cast<int>(digits.size()) >= groupFrom) {
        // The first group takes what does not fill a three: 12500 has five digits, so "12" comes
        // first and "500" follows.
        size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
        out = digits.substr(0, head);
        for (size_t i = head; i < digits.size(); i += 3) {
            out += separator;
            out += digits.substr(i, 3);
        }
    } else {
        out = digits;
    }
    return number < 0 ? "-" + out : out;
}

std::optional<std::string> CanonicalLanguageCode(std::string_view code) {
    std::string_view language = LanguageOf(code);
    if (language.size() < 2 || language.size() > 3 || !Letters(language)) return std::nullopt;
    std::string out;
    for (char c : language) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Equal sizes mean there was no '-'. A code such as "en-" goes on and is refused for its empty
    // region.
    if (language.size() == code.size()) return out;
    std::string_view region = code.substr(language.size() + 1);
    if (region.size() != 2 || !Letters(region)) return std::nullopt;
    out += '-';
    for (char c : region) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace platform
