#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "TextWorld.h"
#include "platform/UserSettings.h"
#include "platform/text/LanguageChoice.h"
#include "platform/window/UiTexts.h"

using namespace platform;
using namespace platform::window;
using namespace texttest;

namespace {

// A screen as a player comes to it, by the console lines that bring it up.
struct Screen {
    const char* name;
    const char* lines;
};

const Screen kScreens[] = {
    {"main menu", "load MainMenu\nframes 1\n"},
    {"exit question", "load MainMenu\nclick EXITPannel\nframes 1\n"},
    {"no video", "load MainMenu\ncall MainMenuUI.adnotavailable\nframes 1\n"},
    {"shop", "pref set score 45000\nload MainMenu\nclick Shop_Pan\nframes 1\n"},
    {"offer taken",
     "pref set score 20000\nload MainMenu\nclick Shop_Pan\nclick DeductCoin(20000)\nframes 1\n"},
    {"neighbours", "load MainMenu\nclick Shop_Pan\nclick PreviewNeighbor_Pan\nframes 1\n"},
    {"two neighbours", "load MainMenu\nclick Shop_Pan\nclick PreviewNeighbor_Pan1\nframes 1\n"},
    {"settings", "load MainMenu\nclick SettingButton\nframes 1\n"},
    {"languages", "load MainMenu\nclick SettingButton\nclick OpenLanguages\nframes 1\n"},
    {"controls", "load MainMenu\nclick SettingButton\nclick Open\nframes 1\n"},
    {"controls waiting",
     "load MainMenu\nclick SettingButton\nclick Open\nclick BindKey(5)\npress Up\nframes 1\n"},
    {"controls asking",
     "load MainMenu\nclick SettingButton\nclick Open\nclick BindKey(5)\npress F\nframes 1\n"},
    {"level strip", "pref set levelUnlock 6\nload LevelSelection\nframes 1\n"},
    {"level loading", "load LevelSelection\nclick btnSelectLevel(1)\nframes 1\n"},
    {"briefing", "pref set level 3\nload GamePlay\nframes 2\n"},
    {"prompt",
     "pref set level 3\nload GamePlay\nframes 2\nclick btnCloseBriefing\n"
     "until active.Dialouge1 == 1 10\n"},
    {"play",
     "pref set level 3\nload GamePlay\nframes 2\nclick btnCloseBriefing\n"
     "until active.Dialouge1 == 1 10\nclick Dialogesoff\nframes 1\n"},
    {"hints",
     "pref set level 3\nload GamePlay\nframes 2\nclick btnCloseBriefing\n"
     "until active.Dialouge1 == 1 10\nclick Dialogesoff\nclick OpenHints\nframes 1\n"},
    {"pause",
     "pref set level 3\nload GamePlay\nframes 2\nclick btnCloseBriefing\n"
     "until active.Dialouge1 == 1 10\nclick btn_pause\nframes 1\n"},
    {"complete", "pref set level 2\nload GamePlay\ncall GameManager.LevelComplete\nframes 1\n"},
    {"caught", "pref set level 2\nload GamePlay\ncall GameManager.GameOver\nframes 1\n"},
};

// What stands on screen of a node: a button's face, and a label's words where they are drawn.
struct Item {
    PixelRect rect;
    const SceneObject* object;
};

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A node that a later sibling with a solid face covers whole, as a shop's "taken" mark covers the
// buy button it stands for, is not seen beside it.
bool Covered(const std::vector<UiNode>& nodes, size_t index) {
    const UiNode& n = nodes[index];
    for (size_t k = index + 1; k < nodes.size(); ++k) {
        const UiNode& later = nodes[k];
        if (later.object->parent() != n.object->parent()) continue;
        if (later.layout->background.w >= 0.9f && Inside(n.rect, later.rect)) return true;
    }
    return false;
}

// Where the words of a node stand, each text of it at the size it is fitted to.
std::vector<PixelRect> WordsOf(Font& font, const UiNode& n, float scale, float textScale) {
    std::vector<PixelRect> words;
    for (const NodeText& t : TextsOf(n, scale, textScale, false)) {
        font.Require(t.fit.text);
        FittedText f = FitText(font, t.fit);
        const PixelRect& box = t.fit.box;
        words.push_back({box.x + (box.width - f.width) / 2, box.y + (box.height - f.height) / 2,
                         f.width, f.height});
    }
    return words;
}

std::map<const SceneObject*, std::vector<Item>> ItemsByParent(Font& font,
                                                              const std::vector<UiNode>& nodes,
                                                              float scale, float textScale) {
    std::map<const SceneObject*, std::vector<Item>> items;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const UiNode& n = nodes[i];
        if (Covered(nodes, i)) continue;
        const SceneObject* parent = n.object->parent();
        if (auto* b = n.object->GetComponent<Button>(); b && b->enabled()) {
            items[parent].push_back({n.rect, n.object});
            continue;  // its label is inside it
        }
        for (const PixelRect& words : WordsOf(font, n, scale, textScale))
            items[parent].push_back({words, n.object});
    }
    return items;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    const float slack = 0.5f;  // pixels: edges that touch do not overlap
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

Font& TheFont() {
    static Font font;
    if (!font.loaded()) {
        std::string error;
        EXPECT_TRUE(font.Load(FindFontFile("DejaVu Sans"), error)) << error;
    }
    return font;
}

// Every screen as a player comes to it, in each language in turn, for `look` to see.
void EachScreenInEachLanguage(
    const std::function<void(World&, const Screen&, const Language&)>& look) {
    for (const Screen& screen : kScreens) {
        World world(TableWorld());
        content::RegisterScenes(world);
        content::CreateRunServices(world);
        RunLines(world, screen.lines);
        for (const Language& l : world.texts().languages()) {
            world.texts().SetLanguage(l.code);
            RefreshWords(world);
            look(world, screen, l);
        }
    }
}

}  // namespace

// Side by side on the same panel, no button and no label's words run into each other, in any
// language, window shape or text size.
TEST(Screens, no_button_or_words_overlap_a_neighbour_on_any_screen_in_any_language) {
    Font& font = TheFont();
    EachScreenInEachLanguage([&](World& world, const Screen& screen, const Language& l) {
        for (const Shape& shape : kShapes) {
            float scale = UiScale(shape.height);
            for (float textScale : {1.0f, setting::kPromptTextSize.maximum / 100.0f}) {
                auto nodes = LayoutUi(world, shape.width, shape.height);
                for (auto& [parent, items] : ItemsByParent(font, nodes, scale, textScale)) {
                    for (size_t i = 0; i < items.size(); ++i) {
                        for (size_t k = i + 1; k < items.size(); ++k) {
                            EXPECT_FALSE(Overlap(items[i].rect, items[k].rect))
                                << screen.name << ", " << l.code << " " << shape.name << " at "
                                << textScale * 100 << "%: " << PathOf(*items[i].object) << " and "
                                << items[k].object->name();
                        }
                    }
                }
            }
        }
    });
}

// A picture on a button, such as the badge over the hint button's edge, leaves its words room,
// however long they are in the language in use.
TEST(Screens, a_button_s_words_stand_clear_of_the_picture_on_it) {
    Font& font = TheFont();
    int pictures = 0;
    EachScreenInEachLanguage([&](World& world, const Screen& screen, const Language& l) {
        for (const Shape& shape : kShapes) {
            float scale = UiScale(shape.height);
            auto nodes = LayoutUi(world, shape.width, shape.height);
            for (const UiNode& picture : nodes) {
                const SceneObject* button = picture.object->parent();
                if (!picture.layout->passesPointer || !button || !button->GetComponent<Button>())
                    continue;
                auto on = std::find_if(nodes.begin(), nodes.end(),
                                       [&](const UiNode& n) { return n.object == button; });
                if (on == nodes.end()) continue;
                ++pictures;
                for (const PixelRect& words : WordsOf(font, *on, scale, 1)) {
                    EXPECT_FALSE(Overlap(words, picture.rect))
                        << screen.name << ", " << l.code << " " << shape.name << ": the words of "
                        << PathOf(*button) << " run into its " << picture.object->name();
                }
            }
        }
    });
    EXPECT_GT(pictures, 0);
}

// A language chosen in the settings shows on every word of the screen in the next frame, and
// the next run starts in it.
TEST(Screens, a_language_chosen_in_the_settings_changes_every_visible_word_on_the_next_frame) {
    World world(TableWorld());
    // A German table of a few words, so that a change can be seen before the table is written.
    world.texts().AddTable("de", ParseTextTable("language.name = Deutsch\n"
                                                "settings.title = Einstellungen\n"
                                                "common.back = Zurück\n"
                                                "settings.on = An\nsettings.off = Aus\n",
                                                "de.txt"));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    RunLines(world, "load MainMenu\nclick SettingButton\nclick OpenLanguages\n");
    ASSERT_EQ(world.texts().languages()[0].code, "de");
    RunLines(world, "click ChooseLanguage(0)\n");
    EXPECT_EQ(world.texts().language(), "de");
    EXPECT_EQ(LanguageCodeOfNumber(world.prefs().GetInt(kLanguagePreference)), "de");
    RunLines(world, "frames 1\n");
    EXPECT_FALSE(world.Find("languagePanel")->activeInHierarchy());
    int words = 0;
    for (TextLabel* label : world.FindComponents<TextLabel>()) {
        if (label->key.empty()) continue;
        EXPECT_EQ(label->text, world.texts().Say(label->key, label->args)) << label->key;
        ++words;
    }
    for (Button* b : world.FindComponents<Button>()) {
        if (b->labelKey.empty()) continue;
        EXPECT_EQ(b->label, world.texts().Say(b->labelKey, b->labelArgs)) << b->labelKey;
        ++words;
    }
    EXPECT_GT(words, 20);
    EXPECT_EQ(world.Find("SettingsTitle")->GetComponent<TextLabel>()->text, "Einstellungen");
    EXPECT_EQ(world.Find("BackButton")->GetComponent<Button>()->label, "Zurück");
    EXPECT_EQ(world.Find("OpenLanguages")->GetComponent<Button>()->label, "Language: Deutsch");
    // A panel opened later speaks German from its first frame.
    RunLines(world, "click BackButton\nclick Shop_Pan\n");
    EXPECT_EQ(world.Find("ShopBack")->GetComponent<Button>()->label, "Zurück");
}
