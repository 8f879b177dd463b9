/*
 * Drives the game's own scenes through layout and pointer input without drawing anything. A test
 * sets preferences, opens a scene, sends pointer events to Controls at positions taken from the
 * layout, and then looks at the scroll offset, the preferences or the loading object. Frame steps
 * the world and then gives Controls the new layout, so presses land on what the last step left in
 * place. Preferences that decide how a scene opens have to be set before Open.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "content/Scenes.h"
#include "platform/window/Controls.h"

using namespace platform;
using namespace platform::window;

namespace {

// The real screens in a window's frame: laid out at a window size, pressed by a mouse or touches.
struct Screens : ::testing::Test {
    World world{SceneFixture::Quiet()};
    Controls controls;
    int width = 1280, height = 720;
    // Keeps the nodes alive that Node points into.
    std::vector<UiNode> laidOut;

    void Open(const char* scene) {
        content::RegisterScenes(world);
        content::CreateRunServices(world);
        world.LoadSceneNow(scene);
        Frame();
    }
    void Frame() {
        world.Step(SceneFixture::kFrame);
        controls.SetView(LayoutUi(world, width, height), width, height);
    }
    // Lays the scene out afresh and returns the first node of that name, or null if it is missing
    // or inactive. The next call to Node or Centre replaces the list, so copy what you need from a
    // node before looking up another.
    const UiNode* Node(const std::string& name) {
        laidOut = LayoutUi(world, width, height);
        for (auto& n : laidOut)
            if (n.object->name() == name) return &n;
        return nullptr;
    }
    Vec2 Centre(const std::string& name) {
        const UiNode* n = Node(name);
        EXPECT_NE(n, nullptr) << name;
        // EXPECT_NE lets the test run on, so a missing node has to yield some point instead of
        // being dereferenced.
        return n ? Vec2(n->rect.x + n->rect.width / 2, n->rect.y + n->rect.height / 2) : Vec2(0);
    }
    void Tap(const Vec2& at, long id) {
        controls.PointerDown(world, id, at);
        controls.PointerUp(world, id, at);
    }
    // Neither lookup is checked, so a scene with a Content strip must be open.
    float StripX() { return world.Find("Content")->GetComponent<ScrollContent>()->anchoredX; }
    bool Loading() { return world.Find("loading")->activeInHierarchy(); }
};

}  // namespace

TEST_F(Screens, a_locked_level_starts_neither_by_mouse_nor_by_touch_and_an_open_one_does) {
    // Levels 1 and 2 are open, which makes 3 the first locked one.
    world.prefs().SetInt("levelUnlock", 2);
    Open("LevelSelection");
    for (long pointer : {0L, 7L}) {  // the mouse, then a finger
        Tap(Centre("btnSelectLevel(3)"), pointer);
        Frame();
        EXPECT_FALSE(Loading()) << pointer;
        EXPECT_FALSE(world.prefs().HasKey("level")) << pointer;
    }
    Tap(Centre("btnSelectLevel(2)"), 7);
    Frame();
    EXPECT_TRUE(Loading());
    EXPECT_EQ(world.prefs().GetInt("level"), 2);
}

TEST_F(Screens, the_level_strip_scrolls_by_drag_and_wheel_but_never_past_its_ends) {
    // The height stays at 720, where layout units and pixels are the same size, so a drag of 300
    // pixels moves anchoredX by 300.
    for (int w : {1280, 960}) {
        SCOPED_TRACE(testing::Message() << "window " << w << "x720");
        width = w;
        Open("LevelSelection");
        const UiNode* strip = Node("Content");
        ASSERT_NE(strip, nullptr);
        // Read now, because the Centre calls below rebuild the list that strip points into.
        float stripWidth = strip->rect.width;
        // Between two cards, on the strip itself.
        Vec2 gap(Centre("btnSelectLevel(1)").x + 170, Centre("btnSelectLevel(1)").y);
        controls.PointerDown(world, 3, gap);
        controls.PointerMove(world, 3, gap + Vec2(-300, 0));
        controls.PointerUp(world, 3, gap + Vec2(-300, 0));
        EXPECT_FLOAT_EQ(StripX(), -300);
        Frame();
        controls.PointerDown(world, 3, gap + Vec2(-300, 0));
        // A drag of 900 to the right from -300 would end at 600, so the clamp has to bring it back
        // to 0.
        controls.PointerMove(world, 3, gap + Vec2(600, 0));
        controls.PointerUp(world, 3, gap + Vec2(600, 0));
        EXPECT_FLOAT_EQ(StripX(), 0) << "the first card stays at the start";
        Frame();
        // At the far end the strip's right edge meets the window's, which puts the offset at
        // window width minus strip width.
        controls.Wheel(world, gap, -500);
        EXPECT_FLOAT_EQ(StripX(), static_cast<float>(w) - stripWidth) << "the last card at the end";
        // The next width needs a world with no scenes registered and no scroll left over. It is
        // rebuilt in the same place because the fixture still destroys this member at the end.
        world.~World();
        new (&world) World(SceneFixture::Quiet());
    }
}

TEST_F(Screens, the_touch_controls_grow_from_their_corners_and_fade_with_the_settings) {
    Open("GamePlay");
    // Inactive branches get no node, so both the group and the button must be switched on before
    // they can be measured.
    world.Find("playerControls")->SetActive(true);
    world.Find("PickUpButton")->SetActive(true);
    Frame();
    const UiNode* before = Node("PickUpButton");
    ASSERT_NE(before, nullptr);
    PixelRect normal = before->rect;
    EXPECT_FLOAT_EQ(before->opacity, 1);
    // Both settings are percentages. The size also scales the distance to the corner: a button 60
    // from the right edge would end up 90 from it.
    world.prefs().SetInt("touchButtonSize", 150);
    world.prefs().SetInt("touchOpacity", 40);
    Frame();
    const UiNode* after = Node("PickUpButton");
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(after->rect.width, normal.width * 1.5f, 0.01f);
    EXPECT_NEAR(after->rect.height, normal.height * 1.5f, 0.01f);
    EXPECT_NEAR(after->opacity, 0.4f, 1e-5f);
    // Anchored to the bottom right corner, it grows out of it.
    EXPECT_NEAR(after->rect.x + after->rect.width, width - (width - normal.x - normal.width) * 1.5f,
                0.01f);
    EXPECT_FLOAT_EQ(Node("btn_pause")->opacity, 1) << "the pause button is no touch control";
    EXPECT_NEAR(controls.Overlay(world).opacity, 0.4f, 1e-5f);
}

TEST(ClampScroll, a_strip_covers_its_viewport_and_a_short_one_stays_inside_it) {
    struct Case {
        // lo and hi are the strip's edges at offset 0, viewLo and viewHi those of the viewport.
        float offset, lo, hi, viewLo, viewHi, expected;
    };
    // A long strip may move between viewHi - hi and viewLo - lo, here 400 - 1000 = -600 and 0. For
    // a short one the two limits change places: 0 - 100 = -100 and 400 - 300 = 100.
    const Case cases[] = {
        {50, 0, 1000, 0, 400, 0},       // past the start
        {-900, 0, 1000, 0, 400, -600},  // past the end
        {-200, 0, 1000, 0, 400, -200},
        {-50, 100, 300, 0, 400, -50},  // shorter than the view: anywhere inside
        {200, 100, 300, 0, 400, 100},
        {-150, 100, 300, 0, 400, -100},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ClampScroll(c.offset, c.lo, c.hi, c.viewLo, c.viewHi), c.expected)
            << c.offset;
}

TEST_F(Screens, a_finger_that_slides_on_a_level_card_scrolls_the_strip_and_presses_nothing) {
    world.prefs().SetInt("levelUnlock", 25);
    Open("LevelSelection");
    Vec2 card = Centre("btnSelectLevel(10)");  // in view with the strip at -2700
    controls.PointerDown(world, 5, card);
    controls.PointerMove(world, 5, card + Vec2(-3, 0));  // still a press
    EXPECT_FLOAT_EQ(StripX(), -2700);
    // Three pixels were still a press. This move makes it a drag, and the strip follows from the
    // last position, -3 to -203, so it shifts by 200 and not 203.
    controls.PointerMove(world, 5, card + Vec2(-203, 0));
    controls.PointerUp(world, 5, card + Vec2(-203, 0));
    EXPECT_FLOAT_EQ(StripX(), -2900);
    Frame();
    // Level 10 is unlocked, so a press would have started it.
    EXPECT_FALSE(Loading());
}
