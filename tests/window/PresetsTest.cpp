#include <cstdlib>
#include <string>
#include <vector>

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

// The mean of the red, green and blue of every pixel, 0 to 255.
double MeanBrightness(const std::vector<unsigned char>& frame) {
    double sum = 0;
    for (size_t i = 0; i + 3 < frame.size(); i += 4)
        sum += (frame[i] + frame[i + 1] + frame[i + 2]) / 3.0;
    return frame.empty() ? 0 : sum / (frame.size() / 4);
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
        double lowBrightness = 0;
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
            // The same view at either preset is about as bright: a surface drawn black, or a
            // light lost, shows as a picture far darker than the low one.
            double brightness = MeanBrightness(window.CaptureFrame());
            if (q == Quality::Low)
                lowBrightness = brightness;
            else
                EXPECT_GT(brightness, 0.6 * lowBrightness) << "level " << level << " at high";
        }
    }
}
