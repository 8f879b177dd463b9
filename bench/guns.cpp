// What the guns cost a frame: the test room with the water gun held, idle, against the same
// room with the gun spraying at the neighbour and ten released bubbles drifting through it.
// A frame here is the simulation step and the particles' own step (which the window runs
// before drawing); bench_guns_drawn adds the drawing. The ratio of the two times is the figure
// to watch.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "GunRoom.h"
#include "platform/window/ParticleField.h"

using namespace gunbench;

namespace {

constexpr int kReplaceEvery = 300;  // frames between putting the bubbles back where they began

struct Room : GunRoom {
    platform::window::ParticleField particles;

    Room() {
        Load([this] { Frame(); });
    }
    void Frame() {
        world.Step(kFrame);
        particles.Step(world, kFrame);
    }
};

void BM_TestRoomFrame_GunIdle(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.Frame();
    state.counters["particles"] = static_cast<double>(room.particles.ParticleCount());
}
BENCHMARK(BM_TestRoomFrame_GunIdle)->Unit(benchmark::kMicrosecond);

void BM_TestRoomFrame_SprayingWithTenBubbles(benchmark::State& state) {
    Room room;
    room.ReleaseBubbles();
    room.Spray(true);
    for (int i = 0; i < 60; ++i) room.Frame();
    int frame = 0;
    int fewest = kBubbles;
    for (auto _ : state) {
        room.Frame();
        if (++frame % kReplaceEvery == 0) {
            state.PauseTiming();
            fewest = std::min(fewest, room.BubblesInFlight());
            room.PlaceBubbles();
            state.ResumeTiming();
        }
    }
    fewest = std::min(fewest, room.BubblesInFlight());
    if (fewest < kBubbles) state.SkipWithError("a bubble met something and went");
    state.counters["particles"] = static_cast<double>(room.particles.ParticleCount());
}
BENCHMARK(BM_TestRoomFrame_SprayingWithTenBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
