/*
 * Holds the translation tables to the English one and to what the screens ask for. Some tests
 * compare the tables alone: their keys, the names they fill in and their plural forms. Another
 * opens the scenes and levels, switches language and input device, and then reads the world's log
 * for texts that were missing. The last ones load the font and check that each character in the
 * tables can be drawn, by a fallback font if need be.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>

#include "TextWorld.h"
#include "platform/text/LanguageRules.h"
#include "platform/window/Font.h"

using namespace platform;
using namespace texttest;

namespace {

// The names a text fills in: {count}, {key}.
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so a translation may reorder or repeat the names: "{count} of {count}" gives just
    // "count".
    std::set<std::string> names;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        // An opening brace that is never closed ends the search, and the names found before it
        // still count.
        if (close == std::string::npos) break;
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

// The English key a translation's key stands for: itself, or the plural key of a form of it.
const std::string* EnglishFor(const TextTable& english, const std::string& key) {
    // The exact key goes first, so an English key that merely ends in a word like "one" stands for
    // itself.
    if (const std::string* t = english.Find(key)) return t;
    size_t dot = key.rfind('.');
    if (dot == std::string::npos) return nullptr;
    std::string form = key.substr(dot + 1);
    if (form != "one" && form != "few" && form != "many" && form != "other") return nullptr;
    // A language may count with forms English lacks: "x.few" has no English twin, so it is held
    // against "x.other". A key such as "x.title" has already returned null above.
    return english.Find(key.substr(0, dot) + ".other");
}

struct Tables : ::testing::Test {
    // The world is declared before the reference into it, because members are built in this order.
    World world{TableWorld()};
    const Texts& texts = world.texts();
    const TextTable& English() const { return *texts.Table(Texts::kEnglish); }
};

}  // namespace

TEST_F(Tables, the_six_languages_have_tables_that_read_without_a_damaged_line) {
    std::vector<std::string> codes;
    for (const Language& l : texts.languages()) codes.push_back(l.code);
    // The whole list is compared, order included, so adding a language means adding its code here
    // in its place.
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "en", "es", "fr", "pt-BR", "ru"}));
    for (const Language& l : texts.languages()) {
        const TextTable& t = *texts.Table(l.code);
        for (const auto& p : t.problems)
            ADD_FAILURE() << t.source << ":" << p.line << ": " << p.what;
        EXPECT_TRUE(t.Find("language.name")) << t.source << " names its language";
        EXPECT_NE(l.name, l.code) << t.source;
    }
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(world.log().Lines().empty()) << world.log().Lines().front();
}

TEST_F(Tables, a_translation_gives_only_english_keys_and_fills_in_what_the_english_fills_in) {
    for (const Language& l : texts.languages()) {
        const TextTable& t = *texts.Table(l.code);
        for (const auto& [key, words] : t.entries) {
            const std::string* english = EnglishFor(English(), key);
            if (!english) {
                ADD_FAILURE() << t.source << ":" << t.lines.at(key) << ": \"" << key
                              << "\" is no key of en.txt";
                // The comparison below dereferences the English text, so a key without one must
                // stop here.
                continue;
            }
            EXPECT_EQ(Placeholders(words), Placeholders(*english))
                << t.source << ":" << t.lines.at(key) << ": " << key;
        }
    }
}

// A key English has and a translation lacks is no fault (the player reads it in English), but a
// translator wants the list: each language's is printed with the figures.
TEST_F(Tables, every_english_key_a_translation_lacks_is_listed) {
    // A word for a count goes by its key without the form.
    const std::set<std::string> forms = {"one", "few", "many", "other"};
    std::set<std::string> keys;
    for (const auto& [key, words] : English().entries) {
        size_t dot = key.rfind('.');
        // An ending counts as a plural form only if English also has the ".other" key. "x.one" and
        // "x.other" then become the single key "x", while a lone "y.one" keeps its full name.
        bool form = dot != std::string::npos && forms.count(key.substr(dot + 1)) &&
                    English().Find(key.substr(0, dot) + ".other");
        keys.insert(form ? key.substr(0, dot) : key);
    }
    for (const Language& l : texts.languages()) {
        if (l.code == Texts::kEnglish) continue;
        const TextTable& t = *texts.Table(l.code);
        std::vector<std::string> lacking;
        for (const std::string& key : keys) {
            bool given = t.Find(key);
            // One form is enough for a key to count as given; the next test finds the forms that
            // are still lacking.
            for (const std::string& f : forms) given = given || t.Find(key + "." + f);
            if (!given) lacking.push_back(key);
        }
        std::cout << "[ figures  ] " << std::filesystem::path(t.source).filename().string() << ": "
                  << lacking.size() << " keys of en.txt shown in English";
        for (const std::string& key : lacking) std::cout << "\n               " << key;
        std::cout << "\n";
    }
}

TEST_F(Tables, a_translated_word_for_a_count_has_every_form_its_language_counts_with) {
    for (const Language& l : texts.languages()) {
        const TextTable& t = *texts.Table(l.code);
        std::set<std::string> forms;
        // The forms a language needs are gathered by running the counts 0 to 200 through its
        // plural rule. A form that only larger counts take is therefore not demanded.
        for (int64_t n = 0; n <= 200; ++n) forms.insert(std::string(PluralCategory(l.code, n)));
        for (const auto& [key, words] : English().entries) {
            // Each counted word is visited once, through its ".other" key. The length is tested
            // first because size() is unsigned and size() - 6 would wrap around for a shorter key.
            if (key.size() < 6 || key.compare(key.size() - 6, 6, ".other") != 0) continue;
            std::string base = key.substr(0, key.size() - 6);
            bool translated = false;
            for (const char* f : {"one", "few", "many", "other"})
                translated = translated || t.Find(base + "." + f);
            if (!translated) continue;  // shown in English, every form of it
            for (const std::string& f : forms) {
                // Only "many" may be left out, and only where "other" is there to take its place.
                EXPECT_TRUE(t.Find(base + "." + f) || (f == "many" && t.Find(base + ".other")))
                    << t.source << " gives " << base << " but not its form \"" << f << "\"";
            }
        }
    }
}

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Bytes from 0x80 up belong to UTF-8 characters outside ASCII and all count as letters, so
        // Cyrillic words are caught, but so would a lone accent or symbol be. The cast is needed
        // because isalpha is undefined for negative values.
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
}

// A label shown as it is holds a number, never words; a button's label without a key is a
// language's own name in the list of languages.
void ExpectNoWordsWithoutKeys(World& w, const std::string& where) {
    for (TextLabel* l : w.FindComponents<TextLabel>(true)) {
        // Without a key, "12" passes and "Level 1" fails.
        EXPECT_FALSE(l->key.empty() && HasLetters(l->text))
            << where << ": " << PathOf(l->object()) << " shows \"" << l->text << "\" by no key";
    }
    for (Button* b : w.FindComponents<Button>(true)) {
        if (!b->labelKey.empty() || !HasLetters(b->label)) continue;
        bool languageName = std::any_of(w.texts().languages().begin(), w.texts().languages().end(),
                                        [&](const Language& l) { return l.name == b->label; });
        EXPECT_TRUE(languageName) << where << ": " << PathOf(b->object()) << " is labelled \""
                                  << b->label << "\" by no key";
    }
}

// Every screen with every panel up, in every language, for every way of playing: any word the
// game asks for that English has no text for is logged, and fails here rather than in front of
// a player.
TEST_F(Tables, every_key_the_screens_and_levels_use_has_english_words) {
    // The number is the level handed to OpenScene; these four scenes get 1, and the loop below
    // adds GamePlay once for each level.
    std::vector<std::pair<std::string, int>> scenes = {
        {"Splash", 1}, {"MainMenu", 1}, {"LevelSelection", 1}, {"TestRoom", 1}};
    for (int level = 1; level <= content::kLevelCount; ++level)
        scenes.push_back({"GamePlay", level});
    for (const auto& [scene, level] : scenes) {
        // A new world for each scene keeps the log lines read below tied to the scene and level
        // named in the failure.
        World w(TableWorld());
        OpenScene(w, scene, level);
        ShowEveryText(w);
        AdsShown ads(w, scene == "MainMenu" ? FullScreenKind::Video : FullScreenKind::Card);
        for (const Language& l : w.texts().languages()) {
            w.texts().SetLanguage(l.code);
            for (InputDevice d :
                 {InputDevice::Touch, InputDevice::KeyboardMouse, InputDevice::Controller})
                RefreshWords(w, d);
        }
        // The log is read once, after all languages and devices, so a failure names the scene and
        // level but not the language. Lines with neither phrase are ignored.
        for (const std::string& line : w.log().Lines()) {
            bool missing = line.find("no English text") != std::string::npos ||
                           line.find("which nothing fills") != std::string::npos;
            EXPECT_FALSE(missing) << scene << " " << level << ": " << line;
        }
        ExpectNoWordsWithoutKeys(w, scene + " " + std::to_string(level));
    }
}

TEST_F(Tables, every_character_of_every_table_has_a_glyph_in_the_font_or_its_fallbacks) {
    window::Font font;
    std::string error;
    ASSERT_TRUE(font.Load(window::FindFontFile("DejaVu Sans"), error)) << error;
    size_t characters = 0;
    for (const Language& l : texts.languages()) {
        const TextTable& t = *texts.Table(l.code);
        for (const auto& [key, words] : t.entries) {
            // Require returns the characters that no font could supply, and each becomes a failure
            // of its own.
            for (char32_t c : font.Require(words)) {
                ADD_FAILURE() << t.source << ":" << t.lines.at(key) << ": no font draws U+"
                              << std::hex << static_cast<uint32_t>(c) << " of \"" << key << "\"";
            }
            for (int c : window::DecodeText(words)) {
                // Control characters such as a line break have no glyph to look for.
                if (c < 0x20) continue;
                EXPECT_FALSE(font.FaceOf(static_cast<char32_t>(c)).empty())
                    << t.source << ": U+" << std::hex << c;
                ++characters;
            }
        }
    }
    // Guards against passing with nothing checked, as empty tables would. Repeated characters
    // count each time.
    EXPECT_GT(characters, 1000u);
}

TEST(FontFallback, a_character_the_main_font_lacks_is_drawn_from_a_font_that_has_it) {
    window::Font font;
    std::string error;
    ASSERT_TRUE(font.Load(window::FindFontFile("DejaVu Sans"), error)) << error;
    const char32_t kBoldA = 0x1D400;  // MATHEMATICAL BOLD CAPITAL A: in no plain sans font
    std::filesystem::path fallback = window::FindFallbackFontFile(kBoldA);
    // Which fonts are installed depends on the system, so without one for this character there is
    // nothing to test.
    if (fallback.empty()) GTEST_SKIP() << "no font of this system has U+1D400";
    // These bytes are U+1D400 in UTF-8, the same character as kBoldA; an empty result means that a
    // font was found for it.
    EXPECT_TRUE(font.Require("\xF0\x9D\x90\x80").empty());
    EXPECT_EQ(font.FaceOf(kBoldA), fallback);
    // The fallback serves only what the main font lacks, so a plain letter must not move to it.
    EXPECT_NE(font.FaceOf('A'), fallback);
    // Being wider than half a question mark at the same size shows that the character takes up
    // room in the line.
    EXPECT_GT(font.Measure("\xF0\x9D\x90\x80", 24), font.Measure("?", 24) * 0.5f);
    // A character no font has is drawn as the question mark it is missing for.
    EXPECT_EQ(font.Require("\xF3\xA0\x80\x80").size(), 1u);  // a private-use character
}
