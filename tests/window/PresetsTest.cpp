#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/window/GameWindow.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;

namespace {

// Loads a level and steps it, without drawing, until its briefing states the objective: the view
// every level opens play on.
bool OpenOnBriefing(World& world, int level) {
    content::RegisterScenes(world);
    world.prefs().SetInt("level", level);
    world.prefs().SetInt("levelUnlock", level);
    content::CreateRunServices(world);
    world.LoadSceneNow("GamePlay");
    for (int i = 0; i < 60 * 40; ++i) {
        if (world.FindActive("panelMission")) return true;
        world.Step(1.0f / 60);
    }
    return false;
}

}  // namespace

// Needs a display (run under xvfb-run). Every level's opening view, with its objective stated,
// at the low and the high preset: drawn, with the objective's text on screen, and without a
// complaint from the driver.
TEST(GameWindowPresets, every_level_opens_on_its_objective_at_low_and_at_high) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (int level = 1; level <= 25; ++level) {
        World world{testsupport::QuietWorld()};
        ASSERT_TRUE(OpenOnBriefing(world, level))
            << "level " << level << " never states its objective";
        SceneObject* text = world.Find("panelMission")->FindChild("txtMission");
        for (Quality q : {Quality::Low, Quality::High}) {
            GameWindow window;
            WindowSettings settings = SmallTestWindow();
            settings.quality = q;
            std::string error;
            ASSERT_TRUE(window.Open(settings, world, error)) << error;
            for (int i = 0; i < 2; ++i) {
                window.PumpEvents(world);
                world.Step(1.0f / 60);
                window.Render(world);
                window.EndFrame();
            }
            const char* preset = q == Quality::Low ? "low" : "high";
            EXPECT_EQ(window.stats().glErrors, 0) << "level " << level << " at " << preset;
            EXPECT_GT(window.stats().drawCalls, 0) << "level " << level << " at " << preset;
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->activeInHierarchy()) << "level " << level << " at " << preset;
            EXPECT_FALSE(text->GetComponent<TextLabel>()->text.empty()) << "level " << level;
        }
    }
}
