/*
 * Checks how the game settles on a language at start and how that choice is stored as a number.
 * StartLanguage weighs a language asked for this run, the stored preference and the system's
 * locales, and each test varies one of these against the others. The last test covers the
 * conversion between codes and numbers that the preference relies on.
 */
#include <gtest/gtest.h>

#include "platform/ErrorLog.h"
#include "platform/PreferenceStore.h"
#include "platform/text/LanguageChoice.h"
#include "platform/text/Texts.h"

using namespace platform;

namespace {

struct Choice : ::testing::Test {
    // The log stays first: members are built in the order they are declared, and the two below
    // take it in their initializers.
    ErrorLog log;
    Texts texts{log};
    PreferenceStore prefs{{}, log};

    Choice() {
        log.SetEcho(false);
        for (const char* code : {"de", "en", "es", "fr", "pt-BR", "ru"})
            texts.AddTable(code, ParseTextTable("language.name = x\n", std::string(code) + ".txt"));
    }
};

}  // namespace

TEST_F(Choice, the_first_run_takes_the_first_system_language_the_game_has_and_keeps_it) {
    struct Case {
        std::vector<std::string> locales;
        const char* chosen;
    };
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT"}, "de"},              // the language in another region
        {{"pt_PT", "en_GB"}, "pt-BR"},  // Portuguese before English, whatever the region
        {{"pt_BR@latin"}, "pt-BR"},
        {{"nl_NL", "fr_CA.UTF-8"}, "fr"},  // the first the game has
        {{"zh-Hant-TW", "ru"}, "ru"},
        {{"C.UTF-8"}, "en"},
        {{"POSIX"}, "en"},
        {{"ja_JP"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each row stores its choice, which would win over the next row's locales if it were not
        // deleted.
        prefs.DeleteAll();
        ASSERT_TRUE(StartLanguage(texts, prefs, c.locales, "", log));
        EXPECT_EQ(texts.language(), c.chosen);
        EXPECT_EQ(LanguageCodeOfNumber(prefs.GetInt(kLanguagePreference)), c.chosen);
    }
}

TEST_F(Choice, a_stored_choice_wins_over_the_system_and_a_run_language_is_not_kept) {
    ASSERT_TRUE(ChooseLanguage(texts, prefs, "ru"));
    ASSERT_TRUE(StartLanguage(texts, prefs, {"de_DE"}, "", log));
    EXPECT_EQ(texts.language(), "ru");

    // The run language is matched whatever its case, and the preference still reads "ru"
    // afterwards.
    ASSERT_TRUE(StartLanguage(texts, prefs, {"de_DE"}, "pt-br", log));
    EXPECT_EQ(texts.language(), "pt-BR");
    EXPECT_EQ(LanguageCodeOfNumber(prefs.GetInt(kLanguagePreference)), "ru");

    // An unknown run language fails and leaves the current one in place; it does not fall back to
    // the stored "ru".
    EXPECT_FALSE(StartLanguage(texts, prefs, {}, "xx", log));
    EXPECT_EQ(texts.language(), "pt-BR");
    EXPECT_FALSE(ChooseLanguage(texts, prefs, "xx"));
}

TEST_F(Choice, a_stored_number_that_is_no_language_of_the_game_chooses_again_and_says_so) {
    // "it" is a well-formed code, but the fixture has no table for it. Each round ends with the
    // number of "es" stored, so the bad number is set anew every time.
    for (int32_t stored : {LanguageNumber("it"), 0, -7, 99999999}) {
        prefs.SetInt(kLanguagePreference, stored);
        ASSERT_TRUE(StartLanguage(texts, prefs, {"es_MX"}, "", log));
        EXPECT_EQ(texts.language(), "es") << stored;
        EXPECT_EQ(prefs.GetInt(kLanguagePreference), LanguageNumber("es"));
    }
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("is none the game has"), std::string::npos);
}

TEST(LanguageNumber, every_code_keeps_its_own_number_and_reads_back) {
    std::vector<int32_t> seen;
    for (const char* code : {"en", "de", "es", "fr", "pt-BR", "ru", "pt", "zzz-ZZ", "aa"}) {
        int32_t n = LanguageNumber(code);
        EXPECT_GT(n, 0) << code;
        EXPECT_EQ(LanguageCodeOfNumber(n), code);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), n), 0) << code;
        seen.push_back(n);
    }
    EXPECT_EQ(LanguageNumber("pt-br"), LanguageNumber("pt-BR"));
    EXPECT_EQ(LanguageNumber("not a code"), 0);
    // A number that stands for no code reads back as an empty string.
    for (int32_t n : {0, -1, 1, 27, INT32_MAX}) EXPECT_EQ(LanguageCodeOfNumber(n), "") << n;
}
