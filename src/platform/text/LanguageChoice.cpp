/*
 * Turns language codes into numbers and back, and settles which language the game runs in.
 * StartLanguage tries a code meant for this run, then the stored number, then the system's locales
 * through MatchLocales; ChooseLanguage sets and stores a later choice. Both write the preference
 * only after Texts has accepted the code.
 */
#include "platform/text/LanguageChoice.h"

#include <cctype>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"
#include "platform/text/LanguageRules.h"
#include "platform/text/Texts.h"

namespace platform {

namespace {

// Five places in base 27 stay below 14348907, so every code fits an int32_t.
constexpr int kBase = 27;  // a letter is 1 to 26; 0 is no letter

// Expects an ASCII letter, which CanonicalLanguageCode has made sure of. Either case gives the
// same value: 'd' and 'D' are both 4.
int Letter(char c) {
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 1;
}

// "de_DE.UTF-8@euro" as a code "de-DE"; "C" and "POSIX" are no language.
std::optional<std::string> LocaleCode(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string code(locale);
    for (char& c : code) {
        if (c == '_') c = '-';
    }
    // A script between language and region ("zh-Hant-TW") says nothing the tables tell apart.
    if (size_t first = code.find('-'), last = code.rfind('-'); first != last)
        code.erase(first, last - first);
    if (auto canonical = CanonicalLanguageCode(code)) return canonical;
    // An unusable region costs only the region: "es-419" is refused as a whole and comes back as
    // "es".
    return CanonicalLanguageCode(LanguageOf(code));
}

}  // namespace

int32_t LanguageNumber(std::string_view code) {
    std::optional<std::string> canonical = CanonicalLanguageCode(code);
    if (!canonical) return 0;
    std::string_view language = LanguageOf(*canonical);
    std::string_view region = language.size() < canonical->size()
                                  ? std::string_view(*canonical).substr(language.size() + 1)
                                  : std::string_view();
    int32_t n = 0;
    // Places without a letter count as 0. For "de-DE" the language gives (4 * 27 + 5) * 27 = 3051,
    // and the region makes it 3051 * 729 + 113 = 2224292.
    for (size_t i = 0; i < 3; ++i) n = n * kBase + (i < language.size() ? Letter(language[i]) : 0);
    for (size_t i = 0; i < 2; ++i) n = n * kBase + (i < region.size() ? Letter(region[i]) : 0);
    return n;
}

std::string LanguageCodeOfNumber(int32_t number) {
    if (number <= 0) return {};
    int places[5];
    for (int i = 4; i >= 0; --i) {
        places[i] = number % kBase;
        number /= kBase;
    }
    // Anything left after five places means a number too large to have come from a code.
    if (number != 0) return {};
    std::string code;
    for (int i = 0; i < 3 && places[i]; ++i) code += static_cast<char>('a' + places[i] - 1);
    if (places[3] || places[4]) {
        code += '-';
        // If just one region place is 0, this appends the character before 'a', which is no
        // letter, so CanonicalLanguageCode refuses the code.
        for (int i = 3; i < 5; ++i) code += static_cast<char>('a' + places[i] - 1);
    }
    std::optional<std::string> canonical = CanonicalLanguageCode(code);
    return canonical && LanguageNumber(*canonical) == LanguageNumber(code) ? *canonical
                                                                           : std::string();
}

std::string MatchLocales(const Texts& texts, const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        std::optional<std::string> code = LocaleCode(locale);
        if (!code) continue;
        if (texts.HasLanguage(*code)) return *code;
        std::string_view language = LanguageOf(*code);
        // Another region is accepted before the next locale is tried, so the order of `locales`
        // outweighs an exact match further down. Among several regions the first in the list of
        // languages wins.
        for (const Language& l : texts.languages()) {
            if (LanguageOf(l.code) == language) return l.code;
        }
    }
    return Texts::kEnglish;
}

bool StartLanguage(Texts& texts, PreferenceStore& prefs, const std::vector<std::string>& locales,
                   std::string_view forRun, ErrorLog& log) {
    if (!forRun.empty()) {
        std::optional<std::string> code = CanonicalLanguageCode(forRun);
        return code && texts.SetLanguage(*code);
    }
    if (prefs.HasKey(kLanguagePreference)) {
        int32_t stored = prefs.GetInt(kLanguagePreference);
        std::string code = LanguageCodeOfNumber(stored);
        if (texts.SetLanguage(code)) return true;
        log.Write("text: the stored language " + std::to_string(stored) +
                  " is none the game has; the system's is chosen again");
    }
    std::string code = MatchLocales(texts, locales);
    // Nothing is stored when the table is refused, so the preference never names a language that
    // did not take effect.
    if (texts.SetLanguage(code)) prefs.SetInt(kLanguagePreference, LanguageNumber(code));
    return true;
}

bool ChooseLanguage(Texts& texts, PreferenceStore& prefs, std::string_view code) {
    if (!texts.SetLanguage(code)) return false;
    prefs.SetInt(kLanguagePreference, LanguageNumber(code));
    return true;
}

}  // namespace platform
