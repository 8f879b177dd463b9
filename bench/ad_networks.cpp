// What the two local ad networks cost a frame: handing the clock to their threads and waiting
// for what is due, with nothing in flight, with loads in flight, and under a full-screen card;
// and one whole request of a rewarded video from the cascade to the reward.
#include <benchmark/benchmark.h>

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "content/Scenes.h"
#include "platform/Scene.h"
#include "platform/ads/AdNetworks.h"

using namespace platform;
using QuolbMonetization::MonetizationManager;

namespace {

constexpr float kFrame = 1.0f / 60;

std::unique_ptr<World> Booted(bool adsOn) {
    WorldConfig c;
    c.echoLog = false;
    c.network = NetworkMode::On;
    c.ads = adsOn ? AdSettings{} : AdSettings::Off();
    auto world = std::make_unique<World>(std::move(c));
    content::RegisterScenes(*world);
    content::CreateRunServices(*world);
    for (int i = 0; i < 120; ++i) world->Step(kFrame);  // both networks ready, every tier loaded
    return world;
}

// A frame of the run-long layer alone: no scene, so the figure is the networks' own.
void BM_IdleFrame(benchmark::State& state) {
    auto world = Booted(state.range(0) != 0);
    for (auto _ : state) world->Step(kFrame);
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->ArgName("adsOn")->Unit(benchmark::kMicrosecond);

// Every tier asked for a fresh load each frame: the worst a cascade can do.
void BM_FrameWithLoadsInFlight(benchmark::State& state) {
    auto world = Booted(true);
    auto& m = *MonetizationManager::instance;
    for (auto _ : state) {
        for (int n = 0; n < 6; ++n) m.Tier(n)->LoadInterstitial();
        world->Step(kFrame);
    }
}
BENCHMARK(BM_FrameWithLoadsInFlight)->Unit(benchmark::kMicrosecond);

// Rewarded video requested, played to its end, closed and paid: frames of game time included.
void BM_WatchedVideo(benchmark::State& state) {
    auto world = Booted(true);
    auto& m = *MonetizationManager::instance;
    m.MData.PR1 = 1;  // the primary network, whose tier reloads after each close
    for (auto _ : state) {
        world->prefs().SetInt("Reward", 99);
        m.ShowRewarded();
        for (int i = 0; i < 601; ++i) world->Step(kFrame);
        world->System<AdNetworks>().screen().Close();
        for (int i = 0; i < 60; ++i) world->Step(kFrame);
    }
    state.counters["frames"] = 661;
}
BENCHMARK(BM_WatchedVideo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
