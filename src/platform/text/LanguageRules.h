#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How a language chooses the form of a word for a count: "one", "few", "many" or "other"
// (the names of the common plural categories). A table gives `key.one`, `key.other`, ... and the
// count picks one; a language whose rule is not known here counts as English does.
std::string_view PluralCategory(std::string_view languageCode, int64_t count);

// Digits in groups of three with `separator` between them, from numbers of `groupFrom` digits
// on (some languages write 2000 but 20 000): FormatNumber(12500, ",", 4) is "12,500".
std::string FormatNumber(int64_t number, std::string_view separator, int groupFrom);

// A language code as the tables' file names have it: two or three letters for the language, and
// for a regional form a '-' and two letters for the region ("en", "pt-BR"). Any case is taken;
// the result has the language in lower case and the region in upper case. None for anything else.
std::optional<std::string> CanonicalLanguageCode(std::string_view code);

// The language part of a code: "pt" of "pt-BR".
std::string_view LanguageOf(std::string_view code);

}  // namespace platform
