/*
 * Checks how the tree of layout rectangles becomes a flat list of pixel rectangles, and which of
 * them a point hits. LayoutUi walks the active objects with parents first, so later nodes lie on
 * top, and NodeAt searches that list. The list is a snapshot: after an object is switched on, the
 * tests lay out again before looking anything up.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/ui/UiLayout.h"

using namespace platform;
using namespace platform::window;

namespace {

// Adds an object with a rectangle. The anchor picks a point of the parent and the same point of
// the rectangle, and x and y shift it from there. The default background is fully transparent,
// which matters for hits: a plain rectangle without colour lets the pointer through.
SceneObject& Ui(World& w, const std::string& name, SceneObject* parent, Vec2 anchor, float x,
                float y, float width, float height, Color background = Color(0)) {
    SceneObject& o = w.CreateObject(name, parent);
    auto& r = o.AddComponent<RectLayout>();
    r.anchor = anchor;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.background = background;
    return o;
}

// The result points into the given vector, so it is valid only as long as that vector is neither
// replaced nor destroyed.
const UiNode* NodeOf(const std::vector<UiNode>& nodes, const std::string& name) {
    for (auto& n : nodes) {
        if (n.object->name() == name) return &n;
    }
    return nullptr;
}

struct UiFixture : SceneFixture {
    SceneObject* canvas = nullptr;
    void SetUp() override {
        Build([&](World& w) {
            canvas = &Ui(w, "Canvas", nullptr, Vec2(0, 0), 0, 0, 1280, 720);
            SceneObject& hud = Ui(w, "Hud", canvas, Vec2(0, 0), 0, 0, 1280, 720);
            // In a 1280 wide window the left edge is 1280 - 72 - 60 = 1148.
            Ui(w, "Corner", &hud, Vec2(1, 0), -60, 50, 72, 72, Color(1, 0, 0, 1))
                .AddComponent<Button>();
            // Centred, then moved down by 40: x is 640 - 100 = 540 and y is 360 - 50 + 40 = 350.
            Ui(w, "Middle", &hud, Vec2(0.5f, 0.5f), 0, 40, 200, 100, Color(0, 1, 0, 1))
                .AddComponent<Button>();
            // The panel below it is laid out against the canvas, the nearest ancestor that has a
            // rectangle, which puts its corner at (320, 150).
            SceneObject& holder = w.CreateObject("Holder", canvas);  // no layout of its own
            SceneObject& panel =
                Ui(w, "Panel", &holder, Vec2(0.5f, 0.5f), 0, 0, 640, 420, Color(0, 0, 0, 0.9f));
            Ui(w, "PanelButton", &panel, Vec2(0.5f, 1), 0, -20, 100, 40).AddComponent<Button>();
            // Starts hidden, so tests that need the panel switch it on themselves.
            panel.SetActive(false);
        });
        Frames(1);
    }
};

}  // namespace

TEST_F(UiFixture, anchors_place_the_matching_corner_of_a_rect_and_scale_follows_the_height) {
    struct Case {
        int width, height;
        PixelRect corner, middle;
    };
    // A 16:9 window, the same at half size, and a wider one whose corner button keeps to the
    // corner.
    const Case cases[] = {{1280, 720, {1148, 50, 72, 72}, {540, 350, 200, 100}},
                          {640, 360, {574, 25, 36, 36}, {270, 175, 100, 50}},
                          {1920, 720, {1788, 50, 72, 72}, {860, 350, 200, 100}}};
    // Scale is the window height over 720. At 640x360 the corner's x is 640 - 36 - 30 = 574. At
    // 1920x720 the scale stays 1 and only the space gets wider: 1920 - 72 - 60 = 1788.
    for (const Case& c : cases) {
        auto nodes = LayoutUi(world, c.width, c.height);
        const UiNode* corner = NodeOf(nodes, "Corner");
        const UiNode* middle = NodeOf(nodes, "Middle");
        ASSERT_TRUE(corner && middle);
        EXPECT_NEAR(corner->rect.x, c.corner.x, 0.01f) << c.width;
        EXPECT_NEAR(corner->rect.y, c.corner.y, 0.01f);
        EXPECT_NEAR(corner->rect.width, c.corner.width, 0.01f);
        EXPECT_NEAR(middle->rect.x, c.middle.x, 0.01f) << c.width;
        EXPECT_NEAR(middle->rect.y, c.middle.y, 0.01f);
        EXPECT_NEAR(middle->rect.height, c.middle.height, 0.01f);
    }
}

TEST_F(UiFixture, parents_come_before_children_and_inactive_branches_are_left_out) {
    auto nodes = LayoutUi(world, 1280, 720);
    // Canvas, Hud, Corner and Middle. The holder gets no node, and the hidden panel and its button
    // add two once shown.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].object->name(), "Canvas");
    EXPECT_EQ(nodes[1].object->name(), "Hud");
    EXPECT_EQ(NodeOf(nodes, "PanelButton"), nullptr);
    world.Find("Panel")->SetActive(true);
    nodes = LayoutUi(world, 1280, 720);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[4].object->name(), "Panel");  // reached through the holder without a layout
    const UiNode* b = NodeOf(nodes, "PanelButton");
    // Panel top 150 plus height 420 is its bottom edge. The button sits 20 above that and is 40
    // high, which gives 510.
    EXPECT_NEAR(b->rect.y, 150 + 420 - 20 - 40, 0.01f);
}

TEST_F(UiFixture, the_topmost_pointer_target_wins_and_a_panel_shields_what_is_under_it) {
    auto nodes = LayoutUi(world, 1280, 720);
    // Inside Middle, which covers 540 to 740 by 350 to 450. The panel covers the same point once
    // it is shown.
    const UiNode* hit = NodeAt(nodes, Vec2(600, 400));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object->name(), "Middle");
    EXPECT_EQ(NodeAt(nodes, Vec2(100, 600)),
              nullptr);  // the transparent full-screen layers let it through
    world.Find("Panel")->SetActive(true);
    nodes = LayoutUi(world, 1280, 720);
    EXPECT_EQ(NodeAt(nodes, Vec2(600, 400))->object->name(), "Panel");
    // The button covers 590 to 690 by 510 to 550. It has no background colour, so being a Button
    // is enough to catch the pointer.
    EXPECT_EQ(NodeAt(nodes, Vec2(640, 540))->object->name(), "PanelButton");
}

TEST_F(SceneFixture, a_scrolled_strip_moves_by_its_anchored_position_and_is_cut_at_its_viewport) {
    ScrollContent* strip = nullptr;
    Build([&](World& w) {
        SceneObject& view = Ui(w, "View", nullptr, Vec2(0, 0), 100, 100, 400, 200);
        SceneObject& content = Ui(w, "Strip", &view, Vec2(0, 0), 0, 0, 2000, 200);
        strip = &content.AddComponent<ScrollContent>();
        Ui(w, "Item", &content, Vec2(0, 0), 500, 0, 100, 100, Color(1));
    });
    // Moves the item to 100 - 450 + 500 = 150, inside the viewport's 100 to 500.
    strip->anchoredX = -450;
    Frames(1);
    auto nodes = LayoutUi(world, 1280, 720);
    const UiNode* item = NodeOf(nodes, "Item");
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->rect.x, 100 - 450 + 500, 0.01f);
    EXPECT_NEAR(item->clip.x, 100, 0.01f);
    EXPECT_NEAR(item->clip.width, 400, 0.01f);
    // The strip itself now spans x from -350 to 1650, so this point lies on it and is ruled out by
    // the clip alone.
    EXPECT_EQ(NodeAt(nodes, Vec2(90, 120)),
              nullptr);  // outside the viewport nothing of the strip is hit
}
