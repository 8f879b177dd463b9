/*
 * Checks the catalogue that turns a key into words in the chosen language. Tables are added first,
 * a language may then be chosen, and Say looks the key up, falls back to English and at last to
 * the key itself, and fills the braces with the values it is given. Complaints go to the ErrorLog
 * the catalogue was built with, where the tests count them. The last test takes the rules for
 * language codes and numbers alone, without a catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ErrorLog.h"
#include "platform/text/LanguageRules.h"
#include "platform/text/Texts.h"

using namespace platform;

namespace {

struct Catalogue : ::testing::Test {
    // Must stay declared before texts, which is built on it: members are initialised in this order
    // and destroyed in reverse.
    ErrorLog log;
    Texts texts{log};

    Catalogue() { log.SetEcho(false); }
    // The file name made from the code is what the log quotes for a bad line, as in "en.txt:2".
    void Add(const std::string& code, const std::string& content) {
        texts.AddTable(code, ParseTextTable(content, code + ".txt"));
    }
    // Counts matching lines instead of just finding one, so a test can demand that a complaint is
    // made exactly once.
    int Logged(const std::string& part) const {
        return static_cast<int>(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

}  // namespace

TEST_F(Catalogue, a_key_the_language_lacks_is_shown_in_english_and_logged_once) {
    Add("en", "language.name = English\nmenu.play = Play\nmenu.shop = Shop\n");
    Add("de", "language.name = Deutsch\nmenu.play = Spielen\n");
    ASSERT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(texts.Say("menu.play"), "Spielen");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts.Say("menu.shop"), "Shop");
    EXPECT_EQ(Logged("the de table has no \"menu.shop\"; it is shown in English"), 1);
}

TEST_F(Catalogue, a_key_english_lacks_shows_the_key_itself_and_is_logged_once) {
    Add("en", "menu.play = Play\n");
    EXPECT_EQ(texts.Say("menu.nothing"), "menu.nothing");
    EXPECT_EQ(texts.Say("menu.nothing"), "menu.nothing");
    EXPECT_EQ(Logged("no English text for \"menu.nothing\""), 1);
    EXPECT_TRUE(texts.HasEnglish("menu.play"));
    EXPECT_FALSE(texts.HasEnglish("menu.nothing"));
}

TEST_F(Catalogue, a_table_reports_its_bad_lines_with_file_and_line_as_it_is_added) {
    Add("en", "menu.play = Play\nno equals sign\nmenu.play = Again\n");
    EXPECT_EQ(Logged("text: en.txt:2: no '='"), 1);
    EXPECT_EQ(Logged("text: en.txt:3: the key \"menu.play\" was given already on line 1"), 1);
    EXPECT_EQ(texts.Say("menu.play"), "Play");
}

TEST_F(Catalogue, the_languages_go_by_code_with_their_own_names_and_a_change_is_counted) {
    Add("en", "language.name = English\n");
    Add("ru", "language.name = Русский\n");
    Add("de", "language.name = Deutsch\n");
    ASSERT_EQ(texts.languages().size(), 3u);
    // Added as en, ru, de but listed as de, en, ru: the order is by code, not by arrival.
    EXPECT_EQ(texts.languages()[0].code, "de");
    EXPECT_EQ(texts.languages()[0].name, "Deutsch");
    EXPECT_EQ(texts.languages()[2].name, "Русский");
    // A refused language must leave the count alone, since a higher count says that the words have
    // changed.
    uint64_t before = texts.generation();
    EXPECT_FALSE(texts.SetLanguage("fr"));
    EXPECT_EQ(texts.generation(), before);
    EXPECT_TRUE(texts.SetLanguage("ru"));
    EXPECT_EQ(texts.language(), "ru");
    EXPECT_GT(texts.generation(), before);
}

TEST_F(Catalogue, values_in_braces_are_filled_from_text_numbers_and_other_keys) {
    Add("en",
        "format.group = ,\n"
        "controls.prompt = {key}  {action}\n"
        "controls.pick-up = Pick up\n"
        "ad.badge = Advertisement - {network}\n"
        "settings.percent = {value}%\n"
        "odd = {missing} and {unclosed\n");
    EXPECT_EQ(texts.Say("controls.prompt", {Arg("key", "F"), KeyArg("action", "controls.pick-up")}),
              "F  Pick up");
    EXPECT_EQ(texts.Say("ad.badge", {Arg("network", "primary")}), "Advertisement - primary");
    EXPECT_EQ(texts.Say("settings.percent", {NumberArg("value", 12500)}), "12,500%");
    // A name nothing fills and a brace that never closes both stay in the text as written.
    EXPECT_EQ(texts.Say("odd"), "{missing} and {unclosed");
    EXPECT_EQ(Logged("\"odd\" names {missing}, which nothing fills"), 1);
}

TEST_F(Catalogue, a_count_picks_the_form_its_language_uses_and_numbers_are_written_its_way) {
    Add("en", "shop.price.one = {count} coin\nshop.price.other = {count} coins\n");
    // Grouping starts at five digits here, so 2000 stays whole and 40000 is split. The separator
    // is a no-break space, which must survive the trimming of the text.
    Add("ru",
        "format.group = \xC2\xA0\nformat.group-from = 5\n"
        "shop.price.one = {count} монета\nshop.price.few = {count} монеты\n"
        "shop.price.many = {count} монет\n");
    Add("fr",
        "format.group = .\nshop.price.one = {count} pièce\nshop.price.other = {count} pièces\n");
    struct Case {
        const char* language;
        int64_t count;
        const char* shown;
    };
    // Russian takes "one" for 1 and 21 but "many" for 11 and 14, so the last digit alone does not
    // decide; French takes "one" for 0 as well. The literal for 40000 is split because the zeros
    // would otherwise be read as part of the \xA0 escape.
    const Case cases[] = {
        {"en", 1, "1 coin"},
        {"en", 0, "0 coins"},
        {"en", 10000, "10,000 coins"},
        {"ru", 1, "1 монета"},
        {"ru", 21, "21 монета"},
        {"ru", 11, "11 монет"},
        {"ru", 3, "3 монеты"},
        {"ru", 14, "14 монет"},
        {"ru", 2000, "2000 монет"},
        {"ru", 40000,
         "40\xC2\xA0"
         "000 монет"},
        {"fr", 0, "0 pièce"},
        {"fr", 1, "1 pièce"},
        {"fr", 2, "2 pièces"},
        {"fr", 100000, "100.000 pièces"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(texts.SetLanguage(c.language));
        EXPECT_EQ(texts.Say("shop.price", {NumberArg("count", c.count)}), c.shown)
            << c.language << " " << c.count;
    }
}

TEST(LanguageRules, codes_are_read_in_any_case_and_written_the_tables_way) {
    EXPECT_EQ(CanonicalLanguageCode("pt-br"), "pt-BR");
    EXPECT_EQ(CanonicalLanguageCode("EN"), "en");
    EXPECT_EQ(CanonicalLanguageCode("fil"), "fil");
    for (const char* bad : {"", "e", "engl", "pt-", "pt-BRA", "pt_BR", "p1", "../en"})
        EXPECT_FALSE(CanonicalLanguageCode(bad)) << bad;
    EXPECT_EQ(FormatNumber(-1234567, " ", 4), "-1 234 567");
    // Grouping is allowed from one digit, yet three digits leave nothing to separate.
    EXPECT_EQ(FormatNumber(999, ",", 1), "999");
    // The magnitude of INT64_MIN does not fit in int64_t, so plain negation would overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, ",", 4), "-9,223,372,036,854,775,808");
}
