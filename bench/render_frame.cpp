// Frame time of the gameplay scene in play, drawn at 1280x720, split into simulation and
// drawing, with the scene's triangle and draw-call counts, and the cold start to the first
// drawn frame. Needs a display: run it under
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_frame
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/Scenes.h"
#include "platform/Scene.h"
#include "platform/window/GameWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Summary {
    double median, p95;
};

Summary Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

}  // namespace

int main(int argc, char** argv) {
    auto launch = Clock::now();
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_render_frame: no display; run it under xvfb-run\n");
        return 0;
    }
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    platform::WorldConfig config;
    config.echoLog = false;
    platform::World world(std::move(config));
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    world.prefs().SetInt("level", 1);

    platform::window::GameWindow window;
    platform::window::WindowSettings settings;
    settings.vsync = false;
    settings.capFrameRate = false;
    settings.audio = false;
    std::string error;
    if (!window.Open(settings, world, error)) {
        std::fprintf(stderr, "bench_render_frame: %s\n", error.c_str());
        return 1;
    }
    world.LoadSceneNow("GamePlay");
    const float dt = 1.0f / 60;
    window.PumpEvents(world);
    world.Step(dt);
    window.Render(world);
    window.EndFrame();
    double coldStart = Milliseconds(launch, Clock::now());

    // Walk forward and turn slowly, so the view sweeps the house as a player's does.
    world.input().SetAxis(platform::Axis::Vertical, 1);
    std::vector<double> sim, draw, total;
    long triangles = 0, calls = 0;
    int maxTriangles = 0, maxCalls = 0;
    for (int i = 0; i < frames + 60; ++i) {
        world.input().AddLookDelta(platform::Axis::MouseX, 0.5f);
        // Close each prompt as it comes up, as the player does, so the frames are play.
        if (platform::SceneObject* ok = world.FindActive("Dialogesoff")) {
            if (auto* b = ok->GetComponent<platform::Button>()) b->Press();
        }
        auto t0 = Clock::now();
        window.PumpEvents(world);
        world.Step(dt);
        auto t1 = Clock::now();
        window.Render(world);
        window.EndFrame();
        auto t2 = Clock::now();
        if (i < 60) continue;  // first second: caches fill, the level's opening settles
        sim.push_back(Milliseconds(t0, t1));
        draw.push_back(Milliseconds(t1, t2));
        total.push_back(Milliseconds(t0, t2));
        auto s = window.stats();
        triangles += s.triangles;
        calls += s.drawCalls;
        maxTriangles = std::max(maxTriangles, s.triangles);
        maxCalls = std::max(maxCalls, s.drawCalls);
    }
    Summary a = Summarise(sim), b = Summarise(draw), c = Summarise(total);
    std::printf("frames                  %d at %dx%d\n", frames, window.drawableWidth(),
                window.drawableHeight());
    std::printf("frame ms      median %6.2f  p95 %6.2f\n", c.median, c.p95);
    std::printf("simulation ms median %6.2f  p95 %6.2f\n", a.median, a.p95);
    std::printf("rendering ms  median %6.2f  p95 %6.2f\n", b.median, b.p95);
    std::printf("triangles     mean %ld  max %d\n", triangles / frames, maxTriangles);
    std::printf("draw calls    mean %ld  max %d\n", calls / frames, maxCalls);
    std::printf("cold start to first drawn frame %.0f ms\n", coldStart);
    return 0;
}
