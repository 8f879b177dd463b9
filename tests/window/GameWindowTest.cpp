/*
 * Runs the real window against a small world and judges it by its draw statistics, its log and the
 * pixels it captures. The fixture opens the window on a scene with a camera, one box in front of
 * it and a flat label, and the tests then move, relight or replace what is in view. DrawFrames
 * takes the window through whole frames, and the statistics read afterwards belong to the last one
 * drawn.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/look/VisibilityCell.h"
#include "platform/window/GameWindow.h"
#include "platform/window/ParticleField.h"

using namespace platform;
using namespace platform::window;

namespace {

// Needs a display (run under xvfb-run); without one there is nothing to open.
struct GameWindowFixture : SceneFixture {
    GameWindow window;
    MeshRenderer* box = nullptr;

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test touches the unopened
        // window or the null box.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        Build([&](World& w) {
            SceneObject& camera = w.CreateObject("Camera");
            camera.AddComponent<Camera>();
            SceneObject& cube = w.CreateObject("Box");
            // The camera looks along +z, so 3 is in front of it and the -3 used by later tests is
            // behind it.
            cube.SetPosition(Vec3(0, 0, 3));
            box = &cube.AddComponent<MeshRenderer>();
            box->color = Color(1, 0, 0, 1);
            box->emissive = true;
            auto& r = w.CreateObject("Label").AddComponent<RectLayout>();
            r.background = Color(0, 0, 1, 1);
            r.anchor = Vec2(0, 0);
            r.width = 50;
            r.height = 50;
        });
        std::string error;
        // A fatal failure here stops the test body too, and the window's own error says why.
        ASSERT_TRUE(window.Open(SmallTestWindow(), world, error)) << error;
    }
    void DrawFrames(int n) {
        for (int i = 0; i < n; ++i) {
            window.PumpEvents(world);
            world.Step(kFrame);
            window.Render(world);
            window.EndFrame();
        }
    }
};

}  // namespace

TEST_F(GameWindowFixture, draws_a_visible_mesh_with_one_call_and_culls_what_is_behind) {
    DrawFrames(2);
    EXPECT_EQ(window.stats().drawCalls, 1);
    // Six faces of two triangles each. The label is on screen as well but does not count in these
    // numbers.
    EXPECT_EQ(window.stats().triangles, 12);
    world.Find("Box")->SetPosition(Vec3(0, 0, -3));
    DrawFrames(1);
    EXPECT_EQ(window.stats().drawCalls, 0);
    EXPECT_EQ(window.stats().culled, 1);
}

TEST_F(GameWindowFixture, survives_a_resize_and_a_lost_context_and_still_writes_a_screenshot) {
    DrawFrames(2);
    window.Resize(400, 300);
    DrawFrames(2);
    EXPECT_EQ(window.drawableWidth(), 400);
    window.SimulateContextLoss();
    // The second loss comes before any frame could recover from the first; the two together must
    // leave one report in the log.
    window.SimulateContextLoss();
    DrawFrames(2);
    // The box being drawn again shows that the window carried on with a working context.
    EXPECT_EQ(window.stats().drawCalls, 1);
    int reports = 0;
    for (auto& line : world.log().Lines())
        reports += line.find("graphics context was lost") != std::string::npos;
    EXPECT_EQ(reports, 1);
    auto file = std::filesystem::temp_directory_path() / "prankhouse-window-test.png";
    std::string error;
    ASSERT_TRUE(window.SaveScreenshot(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
}

TEST_F(GameWindowFixture, a_screenshot_that_cannot_be_written_whole_fails_with_the_reason) {
    DrawFrames(1);
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {{"/nonexistent-folder/shot.png", "No such file or directory"},
                 {"/dev/full", "No space left on device"}};
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(window.SaveScreenshot(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}

// A script in a window draws only some of its frames: those it skips still move the spray on,
// so the frame it draws at last shows every particle a frame drawn each time would.
TEST_F(GameWindowFixture, a_skipped_frame_moves_the_particles_on_as_a_drawn_one_does) {
    SceneObject& emitter = world.CreateObject("Spray");
    emitter.SetPosition(Vec3(0, -1, 4));
    auto& spray = emitter.AddComponent<ParticleSystem>();
    spray.rate = 30;
    spray.lifetime = 2;
    spray.speed = 1;
    // A second field on the same world, stepped once for each frame the window draws or skips, so
    // both receive 41 equal steps.
    ParticleField drawnEveryFrame;
    DrawFrames(1);
    drawnEveryFrame.Step(world, kFrame);
    for (int i = 0; i < 40; ++i) {
        window.PumpEvents(world);
        world.Step(kFrame);
        window.SkipFrame(world);
        drawnEveryFrame.Step(world, kFrame);
    }
    // About 20 particles are due after 41 frames at 30 a second. This check keeps the comparison
    // below from passing on an empty spray.
    ASSERT_GT(drawnEveryFrame.ParticleCount(), 15u);
    window.CaptureFrame();
    // The box's twelve triangles, and two for every particle.
    EXPECT_EQ(window.stats().triangles, 12 + 2 * static_cast<int>(drawnEveryFrame.ParticleCount()));
}

namespace {

// Adds the three colour bytes of the middle pixel, giving 0 to 765, or -1 when nothing was
// captured. Pixels take four bytes, row by row: at 400 by 300 the middle one starts at (150 * 400
// + 200) * 4 = 240800.
int Brightness(GameWindow& window) {
    std::vector<unsigned char> frame = window.CaptureFrame();
    size_t centre = (static_cast<size_t>(window.drawableHeight() / 2) * window.drawableWidth() +
                     window.drawableWidth() / 2) *
                    4;
    return frame.empty() ? -1 : frame[centre] + frame[centre + 1] + frame[centre + 2];
}

}  // namespace

TEST_F(GameWindowFixture, a_dark_room_stays_dark_until_the_torch_lights_it) {
    // An emissive box would shine without any light, so it must be off for the wall to go dark.
    box->emissive = false;
    box->color = Color(0.8f, 0.8f, 0.8f, 1);
    world.Find("Box")->SetLocalScale(Vec3(4, 4, 0.2f));  // a wall filling the view
    world.ambientColor = Color(0.02f, 0.02f, 0.03f, 1);
    // As the camera's child, the torch goes where the camera goes and lights the wall in front of
    // it.
    SceneObject& torch = world.CreateObject("Torch", world.Find("Camera"));
    auto& light = torch.AddComponent<Light>();
    light.kind = LightKind::Spot;
    light.range = 15;
    light.intensity = 2;
    torch.SetActive(false);
    DrawFrames(1);
    int dark = Brightness(window);
    torch.SetActive(true);
    DrawFrames(1);
    int lit = Brightness(window);
    EXPECT_LT(dark, 40);
    EXPECT_GT(lit, 300);
}

// A shed the camera may stand outside of: a closed box whose only gap is a low doorway in the
// wall facing the camera. What stands inside shows through the doorway or not at all.
TEST_F(GameWindowFixture, what_stands_in_a_closed_cell_is_drawn_only_where_an_opening_shows_it) {
    struct Case {
        const char* what;
        Vec3 crate;
        Vec3 eye;
        bool cellOn;
        int drawn;
    };
    // The doorway's top is level with an eye at the origin, so no sight line through it rises
    // above y 0, and a crate spanning y 0.95 to 1.45 stays hidden. At (0, -1, 7) the line crosses
    // the front wall at y -0.57, inside the opening. A crate centred on z 4 spans 3.75 to 4.25 and
    // sticks out on the eye's side, so it must be drawn; one centred on z 8 sticks out where the
    // shed itself is in the way.
    const Case cases[] = {
        {"beside the doorway, from outside", {1.2f, 1.2f, 6}, {0, 0, 0}, true, 0},
        {"in line with the doorway", {0, -1, 7}, {0, 0, 0}, true, 1},
        {"beside the doorway, from inside", {1.2f, 1.2f, 6}, {0.8f, 0.8f, 4.2f}, true, 1},
        {"reaching out through the front wall", {1.2f, 1.2f, 4}, {0, 0, 0}, true, 1},
        {"reaching out through the back wall, behind the cell",
         {1.2f, 1.2f, 8},
         {0, 0, 0},
         true,
         0},
        {"with the cell switched off", {1.2f, 1.2f, 6}, {0, 0, 0}, false, 1},
    };
    world.Find("Box")->SetPosition(Vec3(0, 0, -3));  // out of view
    SceneObject& shed = world.CreateObject("Shed");
    auto& cell = shed.AddComponent<VisibilityCell>();
    cell.bounds = {Vec3(-2, -2, 4), Vec3(2, 2, 8)};
    // The opening is a thin box straddling the front wall at z 4, and reaches from the floor to
    // half the shed's height.
    cell.openings.push_back({Vec3(-0.5f, -2, 3.9f), Vec3(0.5f, 0, 4.1f)});
    SceneObject& crate = world.CreateObject("Crate", &shed);
    crate.SetLocalScale(Vec3(0.5f));
    crate.AddComponent<MeshRenderer>().emissive = true;
    for (const Case& c : cases) {
        // Crate, eye and cell are all set anew each time, so no case inherits anything from the
        // one before.
        crate.SetPosition(c.crate);
        world.Find("Camera")->SetPosition(c.eye);
        cell.SetEnabled(c.cellOn);
        DrawFrames(1);
        // The shed has no renderer and the box is behind the camera, so the count is the crate
        // alone.
        EXPECT_EQ(window.stats().drawCalls, c.drawn) << c.what;
    }
}
