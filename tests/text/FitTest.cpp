#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>

#include "TextWorld.h"
#include "platform/UserSettings.h"
#include "platform/window/UiTexts.h"

using namespace platform;
using namespace platform::window;
using namespace texttest;

namespace {

// What the fit test saw, for the note that reports it.
struct Figures {
    long texts = 0;        // every text checked, in every language, shape and text size
    long shrunk = 0;       // drawn smaller than asked to stay in its box
    long wrapped = 0;      // on more than one line
    float leastShare = 1;  // the smallest size drawn, as a share of the size asked for
    std::string least;     // and which text it was
};

// Every text the world lays out at the shape, fitted by the font as the renderer fits it: none
// may be cut, and every glyph stays inside its box.
class FitChecker {
  public:
    explicit FitChecker(Font& font) : font_(font) {}

    void Check(World& world, const std::string& where) {
        for (const Language& l : world.texts().languages()) {
            world.texts().SetLanguage(l.code);
            for (InputDevice device :
                 {InputDevice::Touch, InputDevice::KeyboardMouse, InputDevice::Controller}) {
                RefreshWords(world, device);
                for (const Shape& shape : kShapes) CheckShape(world, where + " " + l.code, shape);
            }
        }
        world.texts().SetLanguage(Texts::kEnglish);
    }

    const Figures& figures() const { return figures_; }

  private:
    void CheckShape(World& world, const std::string& where, const Shape& shape) {
        float scale = UiScale(shape.height);
        const UserSetting& textSize = setting::kPromptTextSize;
        for (const UiNode& n : LayoutUi(world, shape.width, shape.height)) {
            for (float textScale : {1.0f, textSize.maximum / 100.0f}) {
                for (const NodeText& t : TextsOf(n, scale, textScale, false)) {
                    CheckText(t.fit, where + " " + shape.name + " " + PathOf(*n.object));
                }
                auto* label = n.object->GetComponent<TextLabel>();
                if (!label || !label->followsTextSize) break;  // the text size changes nothing
            }
        }
    }

    void CheckText(const TextBox& t, const std::string& where) {
        const FittedText& f = Fitted(t);
        ++figures_.texts;
        if (f.lines.size() > 1) ++figures_.wrapped;
        float share = f.pixelSize / t.pixels;
        if (f.pixelSize < std::lround(t.pixels)) ++figures_.shrunk;
        if (share < figures_.leastShare) {
            figures_.leastShare = share;
            figures_.least = where + ": \"" + t.text + "\"";
        }
        EXPECT_FALSE(f.cut) << where << ": \"" << t.text << "\" does not fit its " << t.box.width
                            << "x" << t.box.height << " box even at " << f.pixelSize << " px";
        const float slack = 1;  // pixels: glyphs are placed on whole pixels
        for (const GlyphQuad& q : font_.LayoutLines(
                 f.lines, f.pixelSize, Vec4(t.box.x, t.box.y, t.box.width, t.box.height))) {
            bool inside = q.x0 >= t.box.x - slack && q.x1 <= t.box.x + t.box.width + slack &&
                          q.y0 >= t.box.y - slack && q.y1 <= t.box.y + t.box.height + slack;
            if (!inside) {
                ADD_FAILURE() << where << ": a glyph of \"" << t.text << "\" leaves its box";
                break;
            }
        }
    }

    // The same text in the same box fits the same way on every level.
    const FittedText& Fitted(const TextBox& t) {
        char box[96];
        std::snprintf(box, sizeof box, "|%.2f|%.2f|%d|%.2f|%.2f|%.2f|%.2f", t.pixels, t.smallest,
                      t.oneLine, t.box.x, t.box.y, t.box.width, t.box.height);
        std::string key = t.text + box;
        auto it = fitted_.find(key);
        if (it != fitted_.end()) return it->second;
        font_.Require(t.text);
        return fitted_.emplace(key, FitText(font_, t)).first->second;
    }

    Font& font_;
    std::map<std::string, FittedText> fitted_;
    Figures figures_;
};

struct Fit : ::testing::Test {
    static Font& TheFont() {
        static Font font;
        if (!font.loaded()) {
            std::string error;
            EXPECT_TRUE(font.Load(FindFontFile("DejaVu Sans"), error)) << error;
        }
        return font;
    }
    static void Report(const char* what, const Figures& f) {
        std::cout << "[ figures  ] " << what << ": " << f.texts << " texts fitted, " << f.wrapped
                  << " on more than one line, " << f.shrunk << " shrunk, the most to "
                  << std::lround(f.leastShare * 100) << "% (" << f.least << ")\n";
    }
};

}  // namespace

TEST_F(Fit, every_text_of_the_screens_around_the_levels_stays_inside_its_box) {
    FitChecker checker(TheFont());
    for (const char* scene : {"Splash", "MainMenu", "LevelSelection", "TestRoom"}) {
        World world(TableWorld());
        OpenScene(world, scene);
        ShowEveryText(world);
        checker.Check(world, scene);
    }
    // The advertisements, a card and a video, with both banners.
    for (FullScreenKind kind : {FullScreenKind::Card, FullScreenKind::Video}) {
        World world(TableWorld());
        OpenScene(world, "MainMenu");
        AdsShown ads(world, kind);
        checker.Check(world, kind == FullScreenKind::Card ? "advertisement" : "video");
    }
    Report("screens", checker.figures());
}

TEST_F(Fit, every_level_s_prompts_briefing_hint_steps_and_panels_stay_inside_their_boxes) {
    FitChecker checker(TheFont());
    for (int level = 1; level <= content::kLevelCount; ++level) {
        World world(TableWorld());
        OpenScene(world, "GamePlay", level);
        ShowEveryText(world);
        checker.Check(world, "level " + std::to_string(level));
    }
    Report("levels", checker.figures());
}

TEST(TextFit, a_long_label_shrinks_to_one_line_then_wraps_and_is_cut_only_at_its_smallest) {
    Font& font = Fit::TheFont();
    PixelRect box{0, 0, 200, 40};
    FittedText one = FitText(font, {"Short", box, 24, 14, true});
    EXPECT_EQ(one.pixelSize, 24);
    EXPECT_EQ(one.lines.size(), 1u);

    std::string longer = "A label somewhat long";
    FittedText shrunk = FitText(font, {longer, box, 24, 14, true});
    EXPECT_LT(shrunk.pixelSize, 24);
    EXPECT_EQ(shrunk.lines.size(), 1u) << "one line, as long as shrinking fits it";
    EXPECT_FALSE(shrunk.cut);

    PixelRect tall{0, 0, 200, 80};
    FittedText wrapped =
        FitText(font, {"A label far too long for one line of its box", tall, 24, 20, true});
    EXPECT_GT(wrapped.lines.size(), 1u);
    EXPECT_FALSE(wrapped.cut);
    EXPECT_LE(wrapped.width, tall.width);
    EXPECT_LE(wrapped.height, tall.height);

    FittedText cut = FitText(
        font, {"Words words words words words words words words words words", box, 24, 20, false});
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.pixelSize, 20);
    EXPECT_LE(cut.height, box.height);
    EXPECT_LE(cut.width, box.width);
    EXPECT_NE(cut.lines.back().find("\xE2\x80\xA6"), std::string::npos) << "an ellipsis shows it";
}
