/*
 * Drives keyboard and gamepad focus over menus built from plain layout rectangles. The fixture
 * registers a scene, loads it and steps once, then gives some buttons the start or back role;
 * tests press MenuKeys and read the focused button's name. Buttons are bound to a Recorder, which
 * lists the ids of presses in order, so a test can tell which button was pressed and how often.
 * The last test builds a smaller in-play scene of its own, where the focus stays empty until a
 * prompt appears.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Scene.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

// Notes which button pressed it; "Close" switches its own object's parent panel off.
class Recorder : public Behaviour<Recorder> {
  public:
    static constexpr const char* kClassName = "Recorder";
    // Buttons reach these methods by the names registered here, so the strings must match those
    // passed to Bind.
    static void Describe(ClassBuilder<Recorder>& c) {
        c.Op("Hit", &Recorder::Hit);
        c.Op("Close", &Recorder::Close);
    }
    std::vector<int> hits;
    // Set by a test that needs Close to hide something; while it is null, Close records the press
    // and does nothing else.
    SceneObject* panel = nullptr;
    void Hit(int id) { hits.push_back(id); }
    void Close(int id) {
        hits.push_back(id);
        if (panel) panel->SetActive(false);
    }
};

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

// A screen of plain buttons, a strip of level cards in a narrow viewport (cards 5 to 8 locked),
// a panel that covers everything and a box that covers only the middle.
struct MenuFixture : ::testing::Test {
    World world{Quiet()};
    Recorder* recorder = nullptr;
    // Ids follow the order of creation: A is 1, D is 4, Quit is 8 and Card4 is 12. Tests ask IdOf
    // instead of repeating these numbers.
    int nextId = 1;

    MenuNavigation& menu() { return world.System<MenuNavigation>(); }

    SceneObject& Ui(const std::string& name, SceneObject* parent, Vec2 anchor, float x, float y,
                    float w, float h, Color background = {0, 0, 0, 0}) {
        SceneObject& o = world.CreateObject(name, parent);
        auto& r = o.AddComponent<RectLayout>();
        r.anchor = anchor;
        r.x = x, r.y = y, r.width = w, r.height = h;
        r.background = background;
        return o;
    }
    Button& Btn(const std::string& name, SceneObject& parent, Vec2 anchor, float x, float y,
                float w = 200, float h = 60, const char* op = "Hit") {
        SceneObject& o = Ui(name, &parent, anchor, x, y, w, h, Color(1, 0.5f, 0, 1));
        auto& b = o.AddComponent<Button>();
        // Without a Recorder in the world the button would be bound to its own object. SetUp
        // creates the Recorder first, so that fallback is not taken there.
        b.Bind(world.Find("Recorder") ? *world.Find("Recorder") : o, "Recorder", op, nextId++);
        return b;
    }
    MenuRole& Role(const std::string& name) {
        // The result of Find is not checked, so the name must exist. A role already on the object
        // is reused, so start and back can be set one after the other on the same component.
        SceneObject* o = world.Find(name);
        auto* r = o->GetComponent<MenuRole>();
        return r ? *r : o->AddComponent<MenuRole>();
    }
    int IdOf(const std::string& name) {
        return world.Find(name)->GetComponent<Button>()->onClick.front().argument;
    }
    std::string Focus() {
        Button* b = menu().Focused();
        return b ? b->object().name() : "none";
    }
    void FocusOn(const std::string& name) {
        // ASSERT leaves this helper, not the calling test, which runs on but is marked as failed.
        ASSERT_TRUE(menu().FocusOn(*world.Find(name)->GetComponent<Button>())) << name;
    }
    float StripX() { return world.Find("Strip")->GetComponent<ScrollContent>()->anchoredX; }

    void SetUp() override {
        world.RegisterScene("Menu", [&](World& w) {
            recorder = &w.CreateObject("Recorder").AddComponent<Recorder>();
            SceneObject& canvas = Ui("Canvas", nullptr, Vec2(0, 0), 0, 0, 1280, 720);
            Vec2 topLeft(0, 0);
            Btn("A", canvas, topLeft, 100, 100);
            Btn("B", canvas, topLeft, 400, 100);
            Btn("C", canvas, topLeft, 100, 200);
            Btn("D", canvas, topLeft, 400, 200);
            // Three ways to be unpressable, on three buttons: not interactable, component
            // disabled, object inactive. Tab must skip all of them.
            Btn("Greyed", canvas, topLeft, 700, 100).interactable = false;
            Btn("Off", canvas, topLeft, 700, 200).SetEnabled(false);
            Btn("Hidden", canvas, topLeft, 700, 300).object().SetActive(false);
            Btn("Quit", canvas, Vec2(1, 0), -20, 20, 180, 60);
            SceneObject& viewport = Ui("Viewport", &canvas, topLeft, 0, 400, 600, 200);
            SceneObject& strip = Ui("Strip", &viewport, Vec2(0, 0.5f), 0, 0, 2400, 200);
            strip.AddComponent<ScrollContent>();
            // Cards are 250 wide at a step of 300: card 1 spans 25..275 and card 8 spans
            // 2125..2375, inside the 2400 strip. The viewport is 600 wide, so card 3, at 625,
            // already starts out of view.
            for (int i = 1; i <= 8; ++i) {
                Button& card = Btn("Card" + std::to_string(i), strip, Vec2(0, 0.5f),
                                   25 + 300 * (i - 1), 0, 250, 150);
                card.SetEnabled(i <= 4);
            }
            SceneObject& panel =
                Ui("Panel", &canvas, topLeft, 0, 0, 1280, 720, Color(0, 0, 0, 0.6f));
            Btn("PanelOk", panel, Vec2(0.5f, 0.5f), -120, 0);
            Btn("PanelClose", panel, Vec2(0.5f, 0.5f), 120, 0, 200, 60, "Close");
            panel.SetActive(false);
            SceneObject& box =
                Ui("Box", &canvas, Vec2(0.5f, 0.5f), 0, 0, 400, 200, Color(0, 0, 0, 1));
            Btn("BoxOk", box, Vec2(0.5f, 0.5f), 0, 0, 200, 60, "Close");
            box.SetActive(false);
        });
        world.LoadSceneNow("Menu");
        world.Step(kFrame);
        Role("D").start = true;
        Role("Quit").back = true;
        Role("PanelOk").start = true;
        Role("PanelClose").back = true;
    }
};

}  // namespace

TEST_F(MenuFixture,
       focus_starts_on_the_start_button_and_tab_visits_only_buttons_that_can_be_pressed) {
    EXPECT_EQ(Focus(), "D");
    std::set<std::string> visited;
    // Nine buttons can be reached, so 30 steps go round more than three times and would show a
    // wrong stop.
    for (int i = 0; i < 30; ++i) {
        visited.insert(Focus());
        menu().KeyPressed(MenuKey::Tab);
    }
    std::set<std::string> expected = {"A",     "B",     "C",     "D",    "Quit",
                                      "Card1", "Card2", "Card3", "Card4"};
    EXPECT_EQ(visited, expected);
    FocusOn("A");
    menu().KeyPressed(MenuKey::ShiftTab);
    EXPECT_EQ(Focus(), "Card4");  // backwards from the first wraps to the last
}

TEST_F(MenuFixture, arrows_and_the_d_pad_move_to_the_nearest_button_in_that_direction) {
    struct Case {
        const char* from;
        MenuKey key;
        const char* to;
    };
    // A and B share the upper row, C and D the lower one, with A above C and B above D; the cards
    // lie below them.
    const Case cases[] = {
        {"A", MenuKey::Right, "B"},
        {"A", MenuKey::Down, "C"},
        {"D", MenuKey::Up, "B"},
        {"D", MenuKey::PadLeft, "C"},
        {"A", MenuKey::Left, "A"},  // nothing there: the focus stays
        {"C", MenuKey::Down, "Card1"},
        {"Card1", MenuKey::PadRight, "Card2"},
        {"Card4", MenuKey::Right, "Card4"},  // the cards after it are locked
        {"Card2", MenuKey::Up, "C"},
    };
    for (const Case& c : cases) {
        FocusOn(c.from);
        menu().KeyPressed(c.key);
        EXPECT_EQ(Focus(), c.to) << c.from;
    }
}

TEST_F(MenuFixture, a_locked_card_is_never_pressed_by_return_or_by_a) {
    FocusOn("Card4");
    // Card5 is locked, so the focus stays on Card4 and both presses land there, which gives the
    // same id twice.
    menu().KeyPressed(MenuKey::Right);
    menu().KeyPressed(MenuKey::Return);
    menu().KeyPressed(MenuKey::PadA);
    EXPECT_EQ(recorder->hits, (std::vector<int>{IdOf("Card4"), IdOf("Card4")}));
    EXPECT_FALSE(menu().FocusOn(*world.Find("Card5")->GetComponent<Button>()));
}

TEST_F(MenuFixture,
       moving_along_the_strip_scrolls_the_focused_card_into_view_but_not_past_its_ends) {
    FocusOn("Card1");
    for (int i = 0; i < 3; ++i) menu().KeyPressed(MenuKey::Right);
    EXPECT_EQ(Focus(), "Card4");
    // Card 4 spans 925..1175 of the strip; the viewport is 600 wide.
    EXPECT_LE(25 + 300 * 3 + 250 + StripX(), 600);
    // Together with the check above, this asks for StripX between -925 and -575: at -575 the
    // card's right edge is at 1175 - 575 = 600, the viewport's own edge.
    EXPECT_GE(25 + 300 * 3 + StripX(), 0);
    for (int i = 0; i < 3; ++i) menu().KeyPressed(MenuKey::Left);
    EXPECT_EQ(Focus(), "Card1");
    EXPECT_EQ(StripX(), 0);  // the strip's start, not a margin before it
}

TEST_F(MenuFixture,
       a_panel_takes_the_focus_escape_presses_its_back_button_and_the_focus_comes_back) {
    recorder->panel = world.Find("Panel");
    FocusOn("B");
    world.Find("Panel")->SetActive(true);
    EXPECT_EQ(Focus(), "PanelOk");
    menu().KeyPressed(MenuKey::Up);  // the buttons under the panel are out of reach
    menu().KeyPressed(MenuKey::Tab);
    // The panel has two buttons, so the second Tab returns to the first.
    menu().KeyPressed(MenuKey::Tab);
    EXPECT_EQ(Focus(), "PanelOk");
    // Close records the id and hides the panel, and the focus then returns to B, where it was
    // before.
    menu().KeyPressed(MenuKey::Escape);
    EXPECT_EQ(recorder->hits, std::vector<int>{IdOf("PanelClose")});
    EXPECT_FALSE(world.Find("Panel")->activeInHierarchy());
    EXPECT_EQ(Focus(), "B");
    menu().KeyPressed(MenuKey::PadB);  // nothing on top: the screen's own way back
    EXPECT_EQ(recorder->hits.back(), IdOf("Quit"));
}

TEST_F(MenuFixture, a_box_over_the_middle_takes_the_focus_from_buttons_still_in_reach) {
    recorder->panel = world.Find("Box");
    FocusOn("A");
    // Centred on 1280 x 720, the 400 x 200 box spans 440..840 by 260..460 and leaves A at 100,100
    // uncovered; the focus moves to the box all the same.
    world.Find("Box")->SetActive(true);
    EXPECT_EQ(Focus(), "BoxOk");
    menu().KeyPressed(MenuKey::Return);
    EXPECT_EQ(Focus(), "A");
}

TEST(MenuNavigation, in_play_the_arrows_walk_and_only_a_prompt_over_the_view_takes_the_focus) {
    World world{Quiet()};
    Recorder* recorder = nullptr;
    world.RegisterScene("Play", [&](World& w) {
        SceneObject& r = w.CreateObject("Recorder");
        recorder = &r.AddComponent<Recorder>();
        auto ui = [&](const char* name, SceneObject* parent, float x, float y, float wd, float h) {
            SceneObject& o = w.CreateObject(name, parent);
            auto& l = o.AddComponent<RectLayout>();
            l.anchor = Vec2(0, 0), l.x = x, l.y = y, l.width = wd, l.height = h;
            return &o;
        };
        SceneObject* canvas = ui("Canvas", nullptr, 0, 0, 1280, 720);
        SceneObject* hud = ui("Hud", canvas, 0, 0, 1280, 720);
        // With skipFocus on the Hud, the pause button inside it takes no focus, yet its back role
        // still answers Escape.
        hud->AddComponent<MenuRole>().skipFocus = true;
        SceneObject* touch = ui("Touch", hud, 0, 0, 1280, 720);
        touch->AddComponent<TouchLayout>();
        SceneObject* pause = ui("Pause", hud, 1180, 20, 80, 80);
        pause->AddComponent<Button>().Bind(r, "Recorder", "Hit", 1);
        pause->AddComponent<MenuRole>().back = true;
        SceneObject* prompt = ui("Prompt", canvas, 300, 500, 600, 150);
        SceneObject* ok = ui("PromptOk", prompt, 400, 80, 160, 56);
        ok->AddComponent<Button>().Bind(r, "Recorder", "Hit", 2);
        ok->AddComponent<MenuRole>().back = true;
        prompt->SetActive(false);
    });
    world.LoadSceneNow("Play");
    world.Step(kFrame);
    MenuNavigation& menu = world.System<MenuNavigation>();
    EXPECT_TRUE(menu.InPlay());
    EXPECT_EQ(menu.Focused(), nullptr);
    // A false result tells the caller that the menu did not use the key, which leaves the arrows
    // free for walking.
    EXPECT_FALSE(menu.KeyPressed(MenuKey::Down));
    EXPECT_FALSE(menu.KeyPressed(MenuKey::Return));
    menu.KeyPressed(MenuKey::Escape);
    EXPECT_EQ(recorder->hits, std::vector<int>{1});  // the pause button
    world.Find("Prompt")->SetActive(true);
    ASSERT_NE(menu.Focused(), nullptr);
    EXPECT_EQ(menu.Focused()->object().name(), "PromptOk");
    // PromptOk is bound to Hit and hides nothing, so the prompt is still open for Return; the two
    // presses give the two 2s.
    menu.KeyPressed(MenuKey::Escape);  // the prompt is on top of the pause button
    menu.KeyPressed(MenuKey::Return);
    EXPECT_EQ(recorder->hits, (std::vector<int>{1, 2, 2}));
}
