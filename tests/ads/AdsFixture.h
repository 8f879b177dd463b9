/*
 * Builds a fresh advertising world for each test and gives short helpers to drive and inspect it.
 * Make replaces the world, Frames and Seconds move its time, Press acts on a named button, and the
 * rest read the result. Game time moves only when a test steps the world, and the UTC clock only
 * when a test writes through utc.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ads/MainGameManager.h"
#include "ads/MonetizationManager.h"
#include "content/Scenes.h"
#include "platform/Scene.h"
#include "platform/ads/AdNetworks.h"

// A device whose UTC clock the test sets.
class TestClockDevice : public platform::Device {
  public:
    TestClockDevice() : Device(platform::NetworkMode::On) {}
    int64_t UtcNowSeconds() const override { return *now; }
    // Shared, so the fixture can still set the clock after the device has been moved into the
    // world.
    std::shared_ptr<int64_t> now = std::make_shared<int64_t>(1'800'000'000);
};

// The run-long advertising layer with both networks on, in a world stepped at 60 frames a
// second; no scene is loaded unless a test asks.
struct AdsWorld : ::testing::Test {
    std::shared_ptr<int64_t> utc;
    std::unique_ptr<platform::World> world;

    static platform::AdSettings Reliable() {
        platform::AdSettings s;
        // These numbers set the waits in the tests: 0.6 seconds outlasts initialization, 0.5
        // seconds outlasts a load, and 1.5 seconds covers one after the other.
        s.primary.initLatency = s.secondary.initLatency = 0.5f;
        s.primary.latencyMin = s.secondary.latencyMin = 0.2f;
        s.primary.latencyMax = s.secondary.latencyMax = 0.4f;
        return s;
    }
    void Make(platform::AdSettings settings = Reliable(), bool boot = true) {
        // The old world goes before the new one is built, so the two are not alive together; the
        // managers are reached through static instance pointers.
        world.reset();
        platform::WorldConfig c;
        c.echoLog = false;
        c.seed = 11;
        c.ads = settings;
        auto device = std::make_unique<TestClockDevice>();
        // Has to be read before the move below, which leaves device empty.
        utc = device->now;
        c.device = std::move(device);
        world = std::make_unique<platform::World>(std::move(c));
        // Without booting there are no scenes or run services, so a test can use the networks
        // alone or store preferences before launch.
        if (!boot) return;
        content::RegisterScenes(*world);
        content::CreateRunServices(*world);
    }
    void SetUp() override { Make(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60);
    }
    // Adding a half rounds to the nearest frame, so a product just under a whole number does not
    // lose one: 1.05 seconds is 63 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    QuolbMonetization::MonetizationManager& Manager() {
        return *QuolbMonetization::MonetizationManager::instance;
    }
    platform::AdNetworks& Networks() { return world->System<platform::AdNetworks>(); }
    bool Covered() const { return world->cover() != nullptr; }
    bool Active(const char* name) const {
        platform::SceneObject* o = world->Find(name);
        return o && o->activeInHierarchy();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Press(const char* name) {
        platform::SceneObject* o = world->FindActive(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->GetComponent<platform::Button>()->Press()) << name;
    }
    int Pref(const char* key) { return world->prefs().GetInt(key, 0); }
    // The tier banners on screen now (adapter views shown), by tier number.
    std::vector<int> ShownBanners(bool big = false) {
        std::vector<int> shown;
        for (int n = 0; n < 6; ++n) {
            auto* tier = Manager().Tier(n);
            auto& view = big ? tier->bigbannerAd : tier->bannerAd;
            // A tier has no view until its banner is first made, hence the null check.
            if (view && view->shown()) shown.push_back(n);
        }
        return shown;
    }
};
