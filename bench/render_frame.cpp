// Frame time of the gameplay scene in play, drawn at 1280x720, beside an empty frame (clear and
// present) drawn in the same window in the same run, one after each level frame: absolute times
// differ between machines several times over, the ratio of the two p95s much less. Every level
// is surveyed briefly at the low preset, then the three heaviest are timed at length at each
// preset, split into simulation and drawing, with their triangle and draw-call counts; and the
// cold start to the first drawn frame. Needs a display: run it under
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_frame
// Flags: --frames N (timed frames per level and preset, default 600), --survey N (frames per
// level in the survey, default 90), --levels 1,4,9 (time these instead of surveying),
// --quality low|medium|high|all (default low and high).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "QuietWorld.h"
#include "content/Scenes.h"
#include "platform/Scene.h"
#include "platform/window/GameWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLevels = 25;
constexpr int kSettleFrames = 60;  // the first second: caches fill, the level's opening settles
constexpr float kFrame = 1.0f / 60;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Summary {
    double median, p95;
};

Summary Summarise(std::vector<double> v) {
    if (v.empty()) return {0, 0};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

struct Options {
    int frames = 600;
    int survey = 90;
    std::vector<int> levels;
    std::vector<std::pair<const char*, int>> presets = {{"low", 0}, {"high", 2}};
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--frames") {
            o.frames = std::max(10, std::atoi(value.c_str()));
        } else if (flag == "--survey") {
            o.survey = std::max(10, std::atoi(value.c_str()));
        } else if (flag == "--levels") {
            for (const char* p = value.c_str(); *p;) {
                int n = std::atoi(p);
                if (n >= 1 && n <= kLevels) o.levels.push_back(n);
                const char* comma = std::strchr(p, ',');
                p = comma ? comma + 1 : p + std::strlen(p);
            }
        } else if (flag == "--quality") {
            const std::pair<const char*, int> all[] = {{"low", 0}, {"medium", 1}, {"high", 2}};
            o.presets.clear();
            for (auto& p : all) {
                if (value == "all" || value == p.first) o.presets.push_back(p);
            }
        } else {
            return false;
        }
    }
    return !o.presets.empty();
}

// What one level's run measured.
struct Run {
    int level = 0;
    Summary frame{}, simulation{}, drawing{}, empty{};
    long meanTriangles = 0, meanCalls = 0;
    int maxTriangles = 0, maxCalls = 0;
    double ratio() const { return empty.p95 > 0 ? frame.p95 / empty.p95 : 0; }
    double drawingRatio() const { return empty.p95 > 0 ? drawing.p95 / empty.p95 : 0; }
    double medianRatio() const { return empty.median > 0 ? frame.median / empty.median : 0; }
};

class Bench {
  public:
    Bench() : world_(QuietWorld()), blank_(QuietWorld()) {
        content::RegisterScenes(world_);
        content::CreateRunServices(world_);
        // The empty frame: a camera on nothing, so the window clears to the sky and presents.
        blank_.RegisterScene("Empty", [](platform::World& w) {
            w.CreateObject("Camera").AddComponent<platform::Camera>();
        });
    }

    bool Open(int quality, std::string& error) {
        world_.prefs().SetInt("graphicsQuality", quality);
        platform::window::WindowSettings settings;
        settings.vsync = false;
        settings.capFrameRate = false;
        settings.audio = false;
        if (!window_.Open(settings, world_, error)) return false;
        blank_.LoadSceneNow("Empty");
        return true;
    }

    // Loads the level and draws its first frame; returns that frame's milliseconds.
    double Load(int level, int quality) {
        auto t0 = Clock::now();
        world_.prefs().SetInt("graphicsQuality", quality);
        world_.prefs().SetInt("level", level);
        world_.LoadSceneNow("GamePlay");
        window_.PumpEvents(world_);
        world_.Step(kFrame);
        window_.Render(world_);
        window_.EndFrame();
        return Milliseconds(t0, Clock::now());
    }

    Run Measure(int level, int quality, int frames) {
        Load(level, quality);
        Run run;
        run.level = level;
        // Walk forward and turn slowly, so the view sweeps the house as a player's does.
        world_.input().SetAxis(platform::Axis::Vertical, 1);
        std::vector<double> sim, draw, total, empty;
        long triangles = 0, calls = 0;
        for (int i = 0; i < frames + kSettleFrames; ++i) {
            world_.input().AddLookDelta(platform::Axis::MouseX, 0.5f);
            // Close the briefing and each prompt as they come up, as the player does, so the
            // frames are play and not a still view behind a panel.
            for (const char* close : {"btnCloseBriefing", "Dialogesoff"}) {
                if (platform::SceneObject* ok = world_.FindActive(close)) {
                    if (auto* b = ok->GetComponent<platform::Button>()) b->Press();
                }
            }
            auto t0 = Clock::now();
            window_.PumpEvents(world_);
            world_.Step(kFrame);
            auto t1 = Clock::now();
            window_.Render(world_);
            window_.EndFrame();
            auto t2 = Clock::now();
            auto stats = window_.stats();
            blank_.Step(kFrame);
            window_.Render(blank_);
            window_.EndFrame();
            auto t3 = Clock::now();
            if (i < kSettleFrames) continue;
            sim.push_back(Milliseconds(t0, t1));
            draw.push_back(Milliseconds(t1, t2));
            total.push_back(Milliseconds(t0, t2));
            empty.push_back(Milliseconds(t2, t3));
            triangles += stats.triangles;
            calls += stats.drawCalls;
            run.maxTriangles = std::max(run.maxTriangles, stats.triangles);
            run.maxCalls = std::max(run.maxCalls, stats.drawCalls);
        }
        world_.input().SetAxis(platform::Axis::Vertical, 0);
        run.frame = Summarise(total);
        run.simulation = Summarise(sim);
        run.drawing = Summarise(draw);
        run.empty = Summarise(empty);
        run.meanTriangles = triangles / frames;
        run.meanCalls = calls / frames;
        return run;
    }

    int width() const { return window_.drawableWidth(); }
    int height() const { return window_.drawableHeight(); }

  private:
    platform::World world_;
    platform::World blank_;
    platform::window::GameWindow window_;
};

void Print(const char* preset, const Run& r) {
    std::printf("level %2d %-6s  frame/empty p95 %5.2f  drawing/empty p95 %5.2f  median %5.2f\n",
                r.level, preset, r.ratio(), r.drawingRatio(), r.medianRatio());
    std::printf("  frame ms      median %6.2f  p95 %6.2f\n", r.frame.median, r.frame.p95);
    std::printf("  simulation ms median %6.2f  p95 %6.2f\n", r.simulation.median, r.simulation.p95);
    std::printf("  drawing ms    median %6.2f  p95 %6.2f\n", r.drawing.median, r.drawing.p95);
    std::printf("  empty ms      median %6.2f  p95 %6.2f\n", r.empty.median, r.empty.p95);
    std::printf("  triangles     mean %ld  max %d;  draw calls mean %ld  max %d\n", r.meanTriangles,
                r.maxTriangles, r.meanCalls, r.maxCalls);
}

}  // namespace

int main(int argc, char** argv) {
    auto launch = Clock::now();
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_render_frame: no display; run it under xvfb-run\n");
        return 0;
    }
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: bench_render_frame [--frames N] [--survey N] [--levels 1,4,9] "
                     "[--quality low|medium|high|all]\n");
        return 2;
    }
    Bench bench;
    std::string error;
    if (!bench.Open(options.presets.front().second, error)) {
        std::fprintf(stderr, "bench_render_frame: %s\n", error.c_str());
        return 1;
    }
    bench.Load(1, options.presets.front().second);
    double coldStart = Milliseconds(launch, Clock::now());
    std::printf("window %dx%d; cold start to the first drawn frame of level 1: %.0f ms\n",
                bench.width(), bench.height(), coldStart);

    std::vector<int> timed = options.levels;
    if (timed.empty()) {
        std::vector<Run> survey;
        for (int level = 1; level <= kLevels; ++level) {
            survey.push_back(bench.Measure(level, options.presets.front().second, options.survey));
            std::printf("survey level %2d: frame/empty p95 %5.2f\n", level, survey.back().ratio());
            std::fflush(stdout);
        }
        std::sort(survey.begin(), survey.end(),
                  [](const Run& a, const Run& b) { return a.ratio() > b.ratio(); });
        for (size_t i = 0; i < 3 && i < survey.size(); ++i) timed.push_back(survey[i].level);
        std::printf("the three heaviest: levels %d, %d and %d\n", timed[0], timed[1], timed[2]);
    }
    for (auto& [name, quality] : options.presets) {
        double worst = 0;
        for (int level : timed) {
            Run r = bench.Measure(level, quality, options.frames);
            Print(name, r);
            worst = std::max(worst, r.ratio());
            std::fflush(stdout);
        }
        std::printf("%s: the heaviest frame/empty p95 %.2f\n", name, worst);
    }
    return 0;
}
