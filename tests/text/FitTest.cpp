#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "TextWorld.h"
#include "flow/Captions.h"
#include "platform/UserSettings.h"
#include "platform/window/UiTexts.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;
using namespace texttest;

namespace {

// What the fit test saw, for the note that reports it: for all languages, and for each, so a
// translator sees which of theirs comes closest to being cut.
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

    // Only the texts under this part of an object path (names joined by /) are checked; empty for
    // every text.
    std::string within;

    // `prepare` readies the world for a shape, for words that are made and sized in play.
    void Check(World& world, const std::string& where,
               const std::function<void(const Shape&)>& prepare = {}) {
        for (const Language& l : world.texts().languages()) {
            world.texts().SetLanguage(l.code);
            for (InputDevice device :
                 {InputDevice::Touch, InputDevice::KeyboardMouse, InputDevice::Controller}) {
                RefreshWords(world, device);
                for (const Shape& shape : kShapes) {
                    if (prepare) prepare(shape);
                    CheckShape(world, where + " " + l.code, shape, byLanguage_[l.code]);
                }
            }
        }
        world.texts().SetLanguage(Texts::kEnglish);
    }

    const Figures& figures() const { return figures_; }
    const std::map<std::string, Figures>& byLanguage() const { return byLanguage_; }

  private:
    void CheckShape(World& world, const std::string& where, const Shape& shape, Figures& language) {
        float scale = UiScale(shape.height);
        const UserSetting& textSize = setting::kPromptTextSize;
        for (const UiNode& n : LayoutUi(world, shape.width, shape.height)) {
            if (!within.empty() && PathOf(*n.object).find("/" + within + "/") == std::string::npos)
                continue;
            for (float textScale : {1.0f, textSize.maximum / 100.0f}) {
                for (const NodeText& t : TextsOf(n, scale, textScale, false)) {
                    CheckText(t.fit, where + " " + shape.name + " " + PathOf(*n.object), language);
                }
                auto* label = n.object->GetComponent<TextLabel>();
                if (!label || !label->followsTextSize) break;  // the text size changes nothing
            }
        }
    }

    void CheckText(const TextBox& t, const std::string& where, Figures& language) {
        const FittedText& f = Fitted(t);
        for (Figures* figures : {&figures_, &language}) {
            ++figures->texts;
            if (f.lines.size() > 1) ++figures->wrapped;
            float share = f.pixelSize / t.pixels;
            if (f.pixelSize < std::lround(t.pixels)) ++figures->shrunk;
            if (share < figures->leastShare) {
                figures->leastShare = share;
                figures->least = where + ": \"" + t.text + "\"";
            }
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
    std::map<std::string, Figures> byLanguage_;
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
    static void Report(const std::string& what, const Figures& f) {
        std::cout << "[ figures  ] " << what << ": " << f.texts << " texts fitted, " << f.wrapped
                  << " on more than one line, " << f.shrunk << " shrunk, the most to "
                  << std::lround(f.leastShare * 100) << "% (" << f.least << ")\n";
    }
    static void Report(const std::string& what, const FitChecker& checker) {
        Report(what, checker.figures());
        for (const auto& [language, f] : checker.byLanguage()) Report(what + " " + language, f);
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
    // The Controls page's questions, made when a key is pressed: one it refuses, one it trades.
    for (const char* key : {"Up", "F"}) {
        World world(TableWorld());
        content::RegisterScenes(world);
        content::CreateRunServices(world);
        RunLines(world, std::string("load MainMenu\nclick SettingButton\nclick Open\n") +
                            "click BindKey(5)\npress " + key + "\nframes 1\n");
        checker.Check(world, std::string("controls, pressing ") + key);
    }
    // The advertisements, a card and a video, with both banners.
    for (FullScreenKind kind : {FullScreenKind::Card, FullScreenKind::Video}) {
        World world(TableWorld());
        OpenScene(world, "MainMenu");
        AdsShown ads(world, kind);
        checker.Check(world, kind == FullScreenKind::Card ? "advertisement" : "video");
    }
    Report("screens", checker);
}

TEST_F(Fit, every_level_s_prompts_briefing_hint_steps_and_panels_stay_inside_their_boxes) {
    FitChecker checker(TheFont());
    for (int level = 1; level <= content::kLevelCount; ++level) {
        World world(TableWorld());
        OpenScene(world, "GamePlay", level);
        ShowEveryText(world);
        checker.Check(world, "level " + std::to_string(level));
    }
    Report("levels", checker);
}

// A caption is made while its sound plays and its band is sized to the window: every sound's
// line from every side, three at once as the band is at its fullest, fits in every language.
TEST_F(Fit, every_caption_from_every_side_stays_inside_its_band) {
    FitChecker checker(TheFont());
    checker.within = "Captions";
    World world(TableWorld());
    world.prefs().SetInt("captions", 1);
    testsupport::LoadGamePlayAt(world, 1);
    const Captions& captions = world.Find("Canvas")->Require<Captions>();
    ASSERT_FALSE(captions.sounds.empty());
    // The player hears from the live camera, which the opening cut scene hands on.
    auto eyes = [&]() -> const SceneObject* {
        const Camera* live = nullptr;
        for (Camera* c : world.FindComponents<Camera>())
            if (c->isActiveAndEnabled() && (!live || c->depth > live->depth)) live = c;
        return live ? &live->object() : nullptr;
    };
    struct Side {
        float forward, right;
    };
    const std::vector<std::vector<Side>> rounds = {{{0, -3}, {0, 3}, {3, 0}}, {{-3, 0}}};
    for (const SoundCaption& sound : captions.sounds) {
        for (const std::vector<Side>& sides : rounds) {
            std::vector<SceneObject*> sources;
            for (size_t i = 0; i < sides.size(); ++i) {
                SceneObject& o = world.CreateObject(sound.clip + "Source");
                auto& s = o.AddComponent<AudioSource>();
                s.clip = sound.clip;
                s.loop = true;
                s.Play();
                sources.push_back(&o);
            }
            checker.Check(world, "caption " + sound.clip, [&](const Shape& shape) {
                const SceneObject* from = eyes();
                ASSERT_NE(from, nullptr);
                for (size_t i = 0; i < sides.size(); ++i) {
                    sources[i]->SetPosition(from->position() + from->forward() * sides[i].forward +
                                            from->right() * sides[i].right);
                }
                world.System<MenuNavigation>().SetScreen(shape.width, shape.height);
                world.Step(1.0f / 60);
                EXPECT_EQ(captions.lines().size(), sound.sided ? sides.size() : 1u)
                    << sound.clip << " " << shape.name;
            });
            for (SceneObject* o : sources) world.Destroy(*o);
            world.Step(1.0f / 60);
        }
    }
    Report("captions", checker);
}

// A cell of the Controls page shows whichever key or button the player gives an action: the name
// of every one of them fits the cells in every language.
TEST_F(Fit, every_key_and_button_name_fits_the_cells_of_the_controls_page) {
    FitChecker checker(TheFont());
    checker.within = "ControlsPage/Rows";
    World world(TableWorld());
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    RunLines(world, "load MainMenu\nclick SettingButton\nclick Open\nframes 1\n");
    std::vector<Button*> keyCells, padCells;
    for (Button* b : world.FindComponents<Button>()) {
        const std::string& name = b->object().name();
        if (name.rfind("BindKey(", 0) == 0) keyCells.push_back(b);
        if (name.rfind("BindPad(", 0) == 0) padCells.push_back(b);
    }
    ASSERT_FALSE(keyCells.empty());
    ASSERT_FALSE(padCells.empty());
    std::vector<std::string> keyNames, padNames;
    for (const auto& [key, words] : world.texts().Table(Texts::kEnglish)->entries) {
        if (key.rfind("key.", 0) == 0) keyNames.push_back(key);
        if (key.rfind("pad.", 0) == 0) padNames.push_back(key);
    }
    // As many names at once as there are cells, until every name has stood in one.
    size_t names = 0;
    for (size_t k = 0, p = 0; k < keyNames.size() || p < padNames.size();) {
        for (Button* cell : keyCells) cell->Say(keyNames[k++ % keyNames.size()]);
        for (Button* cell : padCells) cell->Say(padNames[p++ % padNames.size()]);
        checker.Check(world, "controls cells");
        names += keyCells.size() + padCells.size();
    }
    EXPECT_GE(names, keyNames.size() + padNames.size());
    Report("key names", checker);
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
