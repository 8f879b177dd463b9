#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/look/Camera.h"
#include "platform/look/Light.h"
#include "platform/look/MeshRenderer.h"
#include "platform/look/VisibilityCell.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SceneView.h"

using namespace platform;
using namespace platform::window;

namespace {

// A room shut on every side but for one window in its front wall, with the sun high in front of
// it: through the window the sun falls on the floor just inside, and everywhere else the walls
// and the roof keep it out. Needs a display (run under xvfb-run).
struct GameWindowSunlightFixture : SceneFixture {
    static constexpr float kSill = 1, kLintel = 2, kHalfWidth = 1;
    SceneObject* eye = nullptr;

    static void Box(World& world, Vec3 lo, Vec3 hi) {
        SceneObject& o = world.CreateObject("Box");
        o.SetPosition((lo + hi) * 0.5f);
        o.SetLocalScale(hi - lo);
        o.AddComponent<MeshRenderer>().color = Color(0.8f, 0.8f, 0.8f, 1);
    }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        Build([this](World& w) {
            w.ambientColor = Color(0.05f, 0.05f, 0.05f, 1);
            SceneObject& sun = w.CreateObject("Sun");
            // Straight on to the front wall, down at 60 degrees.
            sun.SetRotation(Euler(60, 0, 0));
            sun.AddComponent<Light>().kind = LightKind::Directional;
            Box(w, Vec3(-6, -0.2f, -6), Vec3(6, 0, 6));  // the floor, in and out of doors
            // The front wall, with the window through it.
            Box(w, Vec3(-6, 0, -0.1f), Vec3(6, kSill, 0.1f));
            Box(w, Vec3(-6, kLintel, -0.1f), Vec3(6, 3, 0.1f));
            Box(w, Vec3(-6, kSill, -0.1f), Vec3(-kHalfWidth, kLintel, 0.1f));
            Box(w, Vec3(kHalfWidth, kSill, -0.1f), Vec3(6, kLintel, 0.1f));
            Box(w, Vec3(-6, 3, -0.1f), Vec3(6, 3.2f, 6));  // the roof
            Box(w, Vec3(-6, 0, 5.9f), Vec3(6, 3, 6));      // the back wall
            // The room is a closed cell, seen into and out of only by its window.
            auto& cell = w.CreateObject("Room").AddComponent<VisibilityCell>();
            cell.bounds = {Vec3(-6, 0, 0), Vec3(6, 3, 6)};
            cell.openings.push_back(
                {Vec3(-kHalfWidth, kSill, -0.2f), Vec3(kHalfWidth, kLintel, 0.2f)});
            eye = &w.CreateObject("Eye");
            eye->SetPosition(Vec3(0, 2.4f, 4.5f));
            eye->SetRotation(Euler(35, 180, 0));  // towards the window, down at the floor
            eye->AddComponent<Camera>();
        });
    }

    // The brightness (0 to 255) of the pixel where `p` is drawn.
    static float Brightness(const std::vector<unsigned char>& frame, const ViewSetup& view, int w,
                            int h, Vec3 p) {
        Vec4 clip = view.viewProjection * Vec4(p, 1);
        int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(w));
        int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(h));
        EXPECT_TRUE(x >= 0 && x < w && y >= 0 && y < h)
            << "(" << p.x << ", " << p.z << ") is off the view";
        if (x < 0 || x >= w || y < 0 || y >= h) return 0;
        size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return (frame[i] + frame[i + 1] + frame[i + 2]) / 3.0f;
    }
};

struct Readings {
    float patch, besideTheWindow, underTheRoof;
};

}  // namespace

// At high the sun comes in through the window and lands on the floor, and the wall and the roof
// keep it out everywhere else. At medium, which has no shadow map, no sun comes into the closed
// room at all, rather than through its walls.
TEST_F(GameWindowSunlightFixture,
       the_sun_comes_in_by_the_window_at_high_and_not_through_the_walls) {
    auto read = [this](Quality quality) {
        GameWindow window;
        WindowSettings settings = SmallTestWindow();
        settings.quality = quality;
        std::string error;
        EXPECT_TRUE(window.Open(settings, world, error)) << error;
        window.Render(world);
        window.EndFrame();
        std::vector<unsigned char> frame = window.CaptureFrame();
        EXPECT_FALSE(frame.empty());
        EXPECT_EQ(window.stats().glErrors, 0);
        int w = window.drawableWidth(), h = window.drawableHeight();
        Camera& camera = *eye->GetComponent<Camera>();
        ViewSetup view = MakeView(*eye, camera.fieldOfView, camera.nearClip, camera.farClip,
                                  static_cast<float>(w) / static_cast<float>(h), Vec3(0));
        // The sun falls at 60 degrees: through the window, on the floor from 0.58 m to 1.15 m in.
        const float inside = 0.87f;
        return Readings{Brightness(frame, view, w, h, Vec3(0, 0, inside)),
                        Brightness(frame, view, w, h, Vec3(3, 0, inside)),
                        Brightness(frame, view, w, h, Vec3(0, 0, 3))};
    };
    Readings high = read(Quality::High);
    EXPECT_GT(high.patch, high.besideTheWindow + 60) << "no patch of sun, or the wall lets it in";
    EXPECT_GT(high.patch, high.underTheRoof + 60) << "the roof lets the sun in";
    EXPECT_NEAR(high.besideTheWindow, high.underTheRoof, 25);
    Readings medium = read(Quality::Medium);
    EXPECT_NEAR(medium.patch, high.besideTheWindow, 25) << "the sun came through the walls";
    EXPECT_NEAR(medium.underTheRoof, high.underTheRoof, 25) << "the sun came through the roof";
}
