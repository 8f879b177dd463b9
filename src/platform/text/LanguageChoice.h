#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ErrorLog;
class PreferenceStore;
class Texts;

// The preference that keeps the player's language. The store holds numbers only, so the
// language is kept as its code in a number (LanguageNumber).
inline constexpr std::string_view kLanguagePreference = "language";

// A language code as one number: its letters in base 27, three places for the language and two
// for the region, so a code keeps its number whatever other tables come and go. 0 for anything
// that is no language code.
int32_t LanguageNumber(std::string_view code);
// The code of a number LanguageNumber made; empty for any other number.
std::string LanguageCodeOfNumber(int32_t number);

// The first of the system's locales ("de_DE.UTF-8", "pt-BR", "fr") whose language the game has
// a table for: that language in that region where there is a table for it, else in any region.
// English when none is.
std::string MatchLocales(const Texts& texts, const std::vector<std::string>& locales);

// Puts the run's language in place: `forRun` (a code from the command line) for this run alone;
// else the one stored; else, on the first run, the system's, which is stored so that later runs
// keep it. False, changing nothing, when `forRun` names a language the game has no table for.
bool StartLanguage(Texts& texts, PreferenceStore& prefs, const std::vector<std::string>& locales,
                   std::string_view forRun, ErrorLog& log);

// The player's choice: shown from the next frame on, and kept for later runs.
bool ChooseLanguage(Texts& texts, PreferenceStore& prefs, std::string_view code);

}  // namespace platform
