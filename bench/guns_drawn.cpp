// The same comparison as bench_guns, drawn at 1280x720: the test room with the water gun held,
// idle, against the gun spraying at the neighbour with ten released bubbles in view. Prints
// the median and 95th-percentile frame times of each and their ratio. Needs a display: run it
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_guns_drawn [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GunRoom.h"
#include "platform/window/GameWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double median, p95;
};

Times Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_guns_drawn: no display; run it under xvfb-run\n");
        return 0;
    }
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    gunbench::GunRoom room;
    platform::window::GameWindow window;
    platform::window::WindowSettings settings;
    settings.vsync = false;
    settings.capFrameRate = false;
    settings.audio = false;
    std::string error;
    if (!window.Open(settings, room.world, error)) {
        std::fprintf(stderr, "bench_guns_drawn: %s\n", error.c_str());
        return 1;
    }
    auto frame = [&] {
        window.PumpEvents(room.world);
        room.world.Step(gunbench::kFrame);
        window.Render(room.world);
        window.EndFrame();
    };
    auto measure = [&] {
        std::vector<double> ms;
        for (int i = 0; i < frames; ++i) {
            auto t0 = Clock::now();
            frame();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        return Summarise(ms);
    };
    room.Load(frame);
    for (int i = 0; i < 30; ++i) frame();
    Times idle = measure();
    room.ReleaseBubbles();
    room.Spray(true);
    for (int i = 0; i < 30; ++i) frame();
    Times busy = measure();
    std::printf("frames %d at %dx%d\n", frames, window.drawableWidth(), window.drawableHeight());
    std::printf("gun idle              median %6.2f ms  p95 %6.2f ms\n", idle.median, idle.p95);
    std::printf("spraying, 10 bubbles  median %6.2f ms  p95 %6.2f ms\n", busy.median, busy.p95);
    std::printf("ratio (median)        %.2f\n", busy.median / idle.median);
    std::printf("bubbles in flight at the end: %d of %d\n", room.BubblesInFlight(),
                gunbench::kBubbles);
    return 0;
}
