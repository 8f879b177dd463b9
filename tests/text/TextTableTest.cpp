/*
 * Pins down how a text table is parsed and how it is read from disk. The parsing tests hand
 * ParseTextTable a string and look at the entries, the line a key stood on and the problems; the
 * last test goes through ReadTextTable with real files in a scratch folder. The rule behind them
 * is that a bad line costs only itself: it becomes one problem with its line number, and the good
 * lines around it stay usable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/text/TextTable.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The process id keeps test processes that run at once out of each other's files, and clearing
// first removes what an earlier process with the same id left.
fs::path Scratch() {
    fs::path dir = fs::temp_directory_path() / ("prankhouse-text-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Problems(const TextTable& t) {
    std::string all;
    for (auto& p : t.problems) all += std::to_string(p.line) + ": " + p.what + "\n";
    return all;
}

}  // namespace

TEST(TextTable, reads_keys_and_texts_with_any_line_ends_a_byte_order_mark_comments_and_escapes) {
    TextTable t = ParseTextTable(
        "\xEF\xBB\xBF# a comment\r\n"
        "menu.play = Play\r\n"
        "\n"
        "   # an indented comment\r"
        "shop.price.other={count} coins  \n"
        "prompt.two = One line\\nand another, with a \\\\ and = signs\n"
        "\tlevel.07.step.1 =\tSneak in!\n"
        "language.name = Русский\n"
        "empty.text =",
        "en.txt");
    EXPECT_TRUE(t.problems.empty()) << Problems(t);
    EXPECT_EQ(t.entries.size(), 6u);
    EXPECT_EQ(*t.Find("menu.play"), "Play");
    EXPECT_EQ(*t.Find("shop.price.other"), "{count} coins");
    // The table itself holds a backslash and an n, which become a line break, and two backslashes,
    // which become one. Only the first = splits key from text; later ones belong to the text.
    EXPECT_EQ(*t.Find("prompt.two"), "One line\nand another, with a \\ and = signs");
    EXPECT_EQ(*t.Find("level.07.step.1"), "Sneak in!");
    EXPECT_EQ(*t.Find("language.name"), "Русский");
    EXPECT_EQ(*t.Find("empty.text"), "");
    // Blank and comment lines count too, and \r\n or a lone \r counts once: comment 1, menu.play
    // 2, blank 3, indented comment 4, shop.price.other 5, prompt.two 6, so this key is on 7.
    EXPECT_EQ(t.lines.at("level.07.step.1"), 7);
}

TEST(TextTable, a_damaged_line_is_reported_with_its_line_and_skipped_and_the_rest_is_used) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Columns count from 1: in the \xFF case menu.play fills 1 to 9, = is 11 and Pl is 13 and 14,
    // which puts the bad byte at 15.
    const Case cases[] = {
        {"menu.play Play", "no '='"},
        {"Menu.Play = Play", "is no key"},
        {"menu..play = Play", "is no key"},
        {".menu = Play", "is no key"},
        {" = Play", "is no key"},
        {"menu.play = Pl\xFFy", "no UTF-8 text, at column 15"},
        {"menu.play = Pl\xC3y", "no UTF-8 text"},            // a sequence cut short
        {"menu.play = \xC0\xAF", "no UTF-8 text"},           // an overlong '/'
        {"menu.play = \xED\xA0\x80", "no UTF-8 text"},       // a surrogate
        {"menu.play = Play\x07", "no UTF-8 text"},           // a control character
        {"menu.play = \xC2\x85", "no UTF-8 text"},           // a C1 control character
        {"# comment in Latin-1: caf\xE9", "no UTF-8 text"},  // the file is in another encoding
        {"menu.play = Play\\t", "\"\\t\" in the text of \"menu.play\" is no escape"},
        {"menu.play = Play\\", "is no escape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line stands between two good ones, so a parser that gives up early or loses
        // count of lines is caught.
        TextTable t = ParseTextTable(
            std::string("good.one = One\n") + c.line + "\ngood.two = Two\n", "de.txt");
        ASSERT_EQ(t.problems.size(), 1u) << Problems(t);
        EXPECT_EQ(t.problems[0].line, 2);
        EXPECT_NE(t.problems[0].what.find(c.says), std::string::npos) << t.problems[0].what;
        EXPECT_EQ(*t.Find("good.one"), "One");
        EXPECT_EQ(*t.Find("good.two"), "Two");
        EXPECT_FALSE(t.Find("menu.play"));
    }
}

TEST(TextTable, a_key_given_twice_keeps_the_first_and_reports_the_second_with_both_lines) {
    TextTable t = ParseTextTable("menu.play = Play\nmenu.shop = Shop\nmenu.play = Go\n", "en.txt");
    ASSERT_EQ(t.problems.size(), 1u);
    EXPECT_EQ(t.problems[0].line, 3);
    EXPECT_NE(t.problems[0].what.find("given already on line 1"), std::string::npos);
    EXPECT_EQ(*t.Find("menu.play"), "Play");
}

TEST(TextTable, a_text_past_its_limit_is_refused_alone) {
    // One character past the limit is the shortest text that must be refused.
    std::string content = "long.text = " + std::string(kTextLimit + 1, 'a') + "\nshort = ok\n";
    TextTable t = ParseTextTable(content, "en.txt");
    ASSERT_EQ(t.problems.size(), 1u);
    EXPECT_NE(t.problems[0].what.find("longer than"), std::string::npos);
    EXPECT_TRUE(t.Find("short"));
}

TEST(TextTable, only_a_regular_file_within_the_size_limit_is_read) {
    fs::path dir = Scratch();
    std::ofstream(dir / "en.txt") << "menu.play = Play\n";
    fs::create_directory(dir / "folder.txt");
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    // A row of # is a comment to the parser, so the refusal has to come from the size.
    std::ofstream(dir / "huge.txt") << std::string(kTextTableSizeLimit + 1, '#');

    EXPECT_EQ(*ReadTextTable(dir / "en.txt").Find("menu.play"), "Play");
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"folder.txt", "a folder"},
        {"pipe.txt", "not a regular file"},  // refused without waiting for a writer
        {"huge.txt", "larger than"},
        {"missing.txt", "No such file"},
    };
    for (const Case& c : cases) {
        TextTable t = ReadTextTable(dir / c.file);
        ASSERT_EQ(t.problems.size(), 1u) << c.file;
        EXPECT_EQ(t.problems[0].line, 0);
        EXPECT_NE(t.problems[0].what.find(c.why), std::string::npos) << t.problems[0].what;
        EXPECT_TRUE(t.entries.empty());
    }
    fs::remove_all(dir);
}
