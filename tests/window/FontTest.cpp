/*
 * Checks how bytes become code points and how a font measures, wraps and centres text; the layout
 * test is skipped when no font can be loaded.
 */
#include <gtest/gtest.h>

#include "platform/window/Font.h"

using namespace platform::window;

TEST(TextDecoding, reads_utf8_into_latin1_code_points_and_marks_what_it_cannot_show) {
    EXPECT_EQ(DecodeText("Caf\xc3\xa9"), (std::vector<int>{'C', 'a', 'f', 0xE9}));
    EXPECT_EQ(DecodeText("\xe2\x82\xac"), (std::vector<int>{0x20AC}));
    EXPECT_EQ(DecodeText("a\xc3"), (std::vector<int>{'a', '?'}));  // a sequence cut short
}

TEST(FontLayout, wraps_at_spaces_to_the_width_and_keeps_explicit_line_breaks) {
    Font font;
    std::string error;
    if (!font.Load(FindFontFile("DejaVu Sans"), error)) GTEST_SKIP() << error;
    float word = font.Measure("prank", 20);
    // Room for two words and the space between them but not for three, measured from the font
    // itself so it holds for whichever file is found.
    auto lines = font.Wrap("prank prank prank", 20, word * 2.2f);
    EXPECT_EQ(lines, (std::vector<std::string>{"prank prank", "prank"}));
    EXPECT_EQ(font.Wrap("one\ntwo", 20, 1000), (std::vector<std::string>{"one", "two"}));
    auto quads = font.Layout("Hi", 20, platform::Vec4(0, 0, 200, 100));
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_GT(quads[0].x0, 80);  // centred in its box
    EXPECT_LT(quads[1].x1, 120);
    EXPECT_GT(font.Measure("WWW", 40), font.Measure("WWW", 20));
}
