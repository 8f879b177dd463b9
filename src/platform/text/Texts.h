#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextTable.h"

namespace platform {

class ErrorLog;

// A value that a text names in braces ("{count} coins"): shown as it is, written as the
// language writes numbers, or the words of another key.
struct TextArg {
    enum class Kind { Text, Number, Key };
    std::string name;
    Kind kind = Kind::Text;
    std::string text;  // Text: shown as it is; Key: the key whose words are shown
    int64_t number = 0;
};
using TextArgs = std::vector<TextArg>;

inline TextArg Arg(std::string name, std::string text) {
    return {std::move(name), TextArg::Kind::Text, std::move(text), 0};
}
inline TextArg NumberArg(std::string name, int64_t number) {
    return {std::move(name), TextArg::Kind::Number, {}, number};
}
inline TextArg KeyArg(std::string name, std::string key) {
    return {std::move(name), TextArg::Kind::Key, std::move(key), 0};
}

// A language the game has a table for, by its code and by its own name ("Deutsch").
struct Language {
    std::string code;
    std::string name;
};

// Every word the player reads, in the language chosen: one table per language, English the one
// every other falls back on, key by key. A key that the chosen language lacks is shown in
// English and logged once; a key that English lacks too is shown as the key itself, and logged
// (without any table at all, silently).
//
// A text may name values in braces, filled from the arguments: "{count} coins". A key that has
// forms for counts (`key.one`, `key.few`, `key.many`, `key.other`) takes the form its language
// uses for the argument `count`. Numbers are written with the table's `format.group` between
// groups of three digits, from numbers of `format.group-from` digits on.
class Texts {
  public:
    static constexpr const char* kEnglish = "en";

    explicit Texts(ErrorLog& log) : log_(log) {}

    // Reads every table of the folder (`en.txt`, `pt-BR.txt`, ...) and reports what is wrong with
    // each, file and line.
    void LoadFolder(const std::filesystem::path& folder);
    // One language's table; its problems are reported as it is added.
    void AddTable(const std::string& code, TextTable table);

    // By code.
    const std::vector<Language>& languages() const { return languages_; }
    bool HasLanguage(std::string_view code) const { return tables_.count(code) > 0; }
    const TextTable* Table(std::string_view code) const;
    const std::string& language() const { return current_; }
    // False, changing nothing, for a language without a table.
    bool SetLanguage(std::string_view code);
    // Grows with every change of language, so words made earlier can tell they are stale.
    uint64_t generation() const { return generation_; }

    // The words of `key` in the current language.
    std::string Say(std::string_view key, const TextArgs& args = {}) const;
    // English has words for the key, as it stands or in forms for counts.
    bool HasEnglish(std::string_view key) const;
    std::string Number(int64_t number) const;

  private:
    const std::string* Lookup(std::string_view code, std::string_view key,
                              const TextArgs& args) const;
    std::string Fill(const std::string& text, std::string_view key, const TextArgs& args,
                     int depth) const;
    std::string Say(std::string_view key, const TextArgs& args, int depth) const;
    void ReportOnce(const std::string& what, const std::string& line) const;
    void ReportProblems(const TextTable& table) const;

    ErrorLog& log_;
    std::map<std::string, TextTable, std::less<>> tables_;
    std::vector<Language> languages_;
    std::string current_ = kEnglish;
    uint64_t generation_ = 1;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
