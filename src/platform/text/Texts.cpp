/*
 * Keeps one table per language code and turns a key with its arguments into the words to show.
 * LoadFolder reads the files and hands each to AddTable, which stores the table and rebuilds the
 * list of languages. Say asks Lookup in the current language, then in English, and passes what it
 * finds to Fill, which puts the arguments in and calls Say again for an argument that is itself a
 * key. SetLanguage raises generation_, by which labels made earlier know to remake themselves. The
 * const methods share reported_, which keeps a repeated miss from being logged twice.
 */
#include "platform/text/Texts.h"

#include <algorithm>
#include <charconv>

#include "platform/ErrorLog.h"
#include "platform/text/LanguageRules.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// More problems than this in one table are counted, not quoted: a file of junk would else fill
// the log with a line for each of its own.
constexpr size_t kQuotedProblems = 20;
// A key's words may name another key's, which may not name a third.
constexpr int kMostNesting = 2;

const TextArg* FindArg(const TextArgs& args, std::string_view name) {
    for (const TextArg& a : args) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

}  // namespace

void Texts::LoadFolder(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    // One error code serves opening the folder and each step through it, so a failure halfway ends
    // the loop too, and the files gathered by then are not read.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".txt") files.push_back(it->path());
    }
    if (ec) {
        log_.Write("text: the folder of text tables " + folder.string() + " cannot be read (" +
                   ec.message() + "); keys are shown as they are");
        return;
    }
    // A directory is listed in no fixed order; sorting keeps the log's order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string stem = file.stem().string();
        std::optional<std::string> code = CanonicalLanguageCode(stem);
        // The stem must already be the canonical spelling, so two spellings of one language cannot
        // both load and replace each other in tables_.
        if (!code || *code != stem) {
            log_.Write("text: " + file.string() +
                       " is left out: a table is named after its language, like en.txt or "
                       "pt-BR.txt");
            continue;
        }
        AddTable(*code, ReadTextTable(file));
    }
    if (!HasLanguage(kEnglish)) {
        log_.Write("text: " + folder.string() +
                   " has no English table (en.txt), which every other falls back on; keys are "
                   "shown where a table has no words");
    }
}

void Texts::ReportProblems(const TextTable& table) const {
    for (size_t i = 0; i < table.problems.size() && i < kQuotedProblems; ++i) {
        const TextTable::Problem& p = table.problems[i];
        if (p.line == 0) {
            log_.Write("text: " + table.source + " was not read because " + p.what);
        } else {
            log_.Write("text: " + table.source + ":" + std::to_string(p.line) + ": " + p.what +
                       "; the line is skipped");
        }
    }
    // With 25 problems, the loop quotes 20 and this line reports 5 more.
    if (table.problems.size() > kQuotedProblems) {
        log_.Write("text: " + table.source + ": " +
                   std::to_string(table.problems.size() - kQuotedProblems) +
                   " more lines were skipped");
    }
}

void Texts::AddTable(const std::string& code, TextTable table) {
    // Comes before the move below, which takes the problems out of `table`.
    ReportProblems(table);
    tables_[code] = std::move(table);
    // Built afresh from the map, so a table that replaces another of the same code is not listed
    // twice and the order stays by code.
    languages_.clear();
    for (const auto& [c, t] : tables_) {
        const std::string* name = t.Find("language.name");
        languages_.push_back({c, name ? *name : c});
    }
}

const TextTable* Texts::Table(std::string_view code) const {
    auto it = tables_.find(code);
    return it == tables_.end() ? nullptr : &it->second;
}

bool Texts::SetLanguage(std::string_view code) {
    if (!HasLanguage(code)) return false;
    // Choosing the current language again leaves generation_ alone, so no label is remade for
    // nothing.
    if (current_ != code) {
        current_ = std::string(code);
        ++generation_;
    }
    return true;
}

// The key as it stands wins over its count forms. For "coins" with a count whose category is
// "one", the order is "coins", "coins.one", "coins.other". The category follows the rules of
// `code`, the table being searched, so an English fallback picks its form by English rules.
const std::string* Texts::Lookup(std::string_view code, std::string_view key,
                                 const TextArgs& args) const {
    const TextTable* table = Table(code);
    if (!table) return nullptr;
    if (const std::string* t = table->Find(key)) return t;
    const TextArg* count = FindArg(args, "count");
    if (!count || count->kind != TextArg::Kind::Number) return nullptr;
    std::string form = std::string(key) + "." + std::string(PluralCategory(code, count->number));
    if (const std::string* t = table->Find(form)) return t;
    return table->Find(std::string(key) + ".other");
}

bool Texts::HasEnglish(std::string_view key) const {
    const TextTable* english = Table(kEnglish);
    if (!english) return false;
    // Checking "other" is enough for counts, because Lookup ends there whatever the category.
    return english->Find(key) || english->Find(std::string(key) + ".other");
}

void Texts::ReportOnce(const std::string& what, const std::string& line) const {
    // insert tells whether `what` is new. Say puts the language code in it, so the same key
    // missing in two languages is logged once for each.
    if (reported_.insert(what).second) log_.Write(line);
}

std::string Texts::Say(std::string_view key, const TextArgs& args) const {
    return Say(key, args, 0);
}

std::string Texts::Say(std::string_view key, const TextArgs& args, int depth) const {
    const std::string* words = Lookup(current_, key, args);
    if (!words && current_ != kEnglish) {
        words = Lookup(kEnglish, key, args);
        if (words) {
            ReportOnce(current_ + " " + std::string(key),
                       "text: the " + current_ + " table has no \"" + std::string(key) +
                           "\"; it is shown in English");
        }
    }
    // A world made without tables (a test's) has no words to miss.
    if (!words && tables_.empty()) return std::string(key);
    if (!words) {
        ReportOnce("en " + std::string(key),
                   "text: no English text for \"" + std::string(key) + "\"; the key is shown");
        return std::string(key);
    }
    return Fill(*words, key, args, depth);
}

// Copies the text piece by piece into `out`; values put in are not scanned again, so braces inside
// a value stay as they are. For "{count} coins" with count 7, `open` is 0 and `close` 6, "7" is
// appended, and the scan goes on at 7 with " coins".
std::string Texts::Fill(const std::string& text, std::string_view key, const TextArgs& args,
                        int depth) const {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t open = text.find('{', i);
        // With no '{', `close` becomes npos as well, so the one test below covers both a text
        // without braces and a brace left open.
        size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, open - i);
        std::string_view name(text.data() + open + 1, close - open - 1);
        const TextArg* arg = FindArg(args, name);
        if (!arg || (arg->kind == TextArg::Kind::Key && depth >= kMostNesting)) {
            ReportOnce("arg " + std::string(key) + " " + std::string(name),
                       "text: \"" + std::string(key) + "\" names {" + std::string(name) +
                           "}, which nothing fills");
            // The name stays in its braces, so the gap can be seen on screen too.
            out.append(text, open, close - open + 1);
        } else if (arg->kind == TextArg::Kind::Text) {
            out += arg->text;
        } else if (arg->kind == TextArg::Kind::Number) {
            out += Number(arg->number);
        } else {
            // The inner key is given no arguments, so names in braces within its words are left as
            // written and reported.
            out += Say(arg->text, {}, depth + 1);
        }
        i = close + 1;
    }
    return out;
}

std::string Texts::Number(int64_t number) const {
    // Each setting falls back to English by itself, so a table may give its own separator and take
    // the other setting from English.
    auto setting = [&](std::string_view key) -> const std::string* {
        const TextTable* table = Table(current_);
        const std::string* value = table ? table->Find(key) : nullptr;
        if (!value && (table = Table(kEnglish))) value = table->Find(key);
        return value;
    };
    const std::string* separator = setting("format.group");
    const std::string* from = setting("format.group-from");
    int groupFrom = 4;
    // from_chars leaves groupFrom at 4 when the text does not begin with a number. A setting of
    // "5" leaves 1234 ungrouped and groups 12345.
    if (from) std::from_chars(from->data(), from->data() + from->size(), groupFrom);
    return FormatNumber(number, separator ? *separator : ",", groupFrom);
}

}  // namespace platform
