/*
 * Lays out the play scene with captions and prompts all showing and checks that their rectangles
 * stay apart. For each window shape and input device the world is stepped, LayoutUi gives the
 * nodes, and the captions' band is compared with each prompt and with the move stick that Controls
 * reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/Captions.h"
#include "platform/Scene.h"
#include "platform/window/Controls.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;

namespace {

// Points into the vector passed in, so the result is good only while that vector lives unchanged;
// null means that no node has the name.
const UiNode* NodeOf(const std::vector<UiNode>& nodes, const std::string& name) {
    for (const UiNode& n : nodes) {
        if (n.object->name() == name) return &n;
    }
    return nullptr;
}

// Rectangles that only touch share no area and count as apart.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    PixelRect both = a.Intersect(b);
    return both.width > 0 && both.height > 0;
}

}  // namespace

// The captions' band, at its fullest, keeps clear of the prompt over the view, the key prompts
// up the right edge and, on a touch screen, the buttons and the move stick, at every shape of
// window the game is played in.
TEST(CaptionPlace, the_captions_never_stand_over_a_prompt_or_a_touch_control) {
    WorldConfig config = testsupport::QuietWorld();
    testsupport::WithEnglishTables(config);
    World world(std::move(config));
    world.prefs().SetInt("captions", 1);
    testsupport::LoadGamePlayAt(world, 1);
    SceneObject& player = *world.Find("Player");
    // Three looping sounds beside the player keep three captions up through all the shapes and
    // devices, which is the band's fullest state here.
    for (const char* clip : {"tv", "fire_alarm", "door_open"}) {
        SceneObject& o = world.CreateObject(std::string(clip) + "Nearby");
        o.SetPosition(player.position() + Vec3(1, 1, 1));
        auto& s = o.AddComponent<AudioSource>();
        s.clip = clip;
        s.loop = true;
        s.Play();
    }
    const char* prompts[] = {"Dialouge1", "PickUpButton", "ThrowButton", "FireButton",
                             "DrawlBtnFunc"};
    for (const char* name : prompts) world.Find(name)->SetActive(true);
    for (auto [width, height] : {std::pair{1280, 720}, {960, 720}, {1560, 720}}) {
        for (InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Touch}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " "
                                            << (device == InputDevice::Touch ? "touch" : "keys"));
            // Screen size and device are set before the step, so that the frame has run with them
            // by the time the layout is taken.
            world.System<MenuNavigation>().SetScreen(width, height);
            world.input().SetLastDevice(device);
            world.Step(1.0f / 60);
            // With fewer lines the band would be smaller, and the checks below would prove less.
            ASSERT_EQ(world.Find("Canvas")->Require<Captions>().lines().size(), 3u);
            std::vector<UiNode> nodes = LayoutUi(world, width, height);
            const UiNode* band = NodeOf(nodes, "Captions");
            ASSERT_NE(band, nullptr);
            // The least width grows with the window's height; at 720 it is 300 pixels.
            EXPECT_GT(band->rect.width, 300.0f * height / 720) << "room for a line of words";
            for (const char* name : prompts) {
                const UiNode* prompt = NodeOf(nodes, name);
                ASSERT_NE(prompt, nullptr) << name;
                EXPECT_FALSE(Overlap(band->rect, prompt->rect)) << name;
            }
            Controls controls;
            controls.SetView(nodes, width, height);
            TouchOverlay stick = controls.Overlay(world);
            EXPECT_EQ(stick.shown, device == InputDevice::Touch);
            // The square around the round stick: a centre of (150, 600) with radius 90 would give
            // a box from (60, 510), 180 on a side. Keeping clear of it is stricter than keeping
            // clear of the circle.
            PixelRect stickBox{stick.stickRest.x - stick.stickRadius,
                               stick.stickRest.y - stick.stickRadius, 2 * stick.stickRadius,
                               2 * stick.stickRadius};
            if (stick.shown) {
                EXPECT_FALSE(Overlap(band->rect, stickBox)) << "the move stick";
            }
        }
    }
}
