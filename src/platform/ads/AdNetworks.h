#pragma once

#include <memory>

#include "platform/World.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/MainThreadExecutor.h"
#include "platform/ads/NetworkWorker.h"
#include "platform/ads/PrimaryAdKit.h"
#include "platform/ads/SecondaryAdKit.h"

namespace platform {

// The two local ad networks of a run and what they draw, behaving as the world's ad settings
// say. Their clock is the run's real frame time, so a cover does not stop it.
class AdNetworks : public WorldSystem {
  public:
    explicit AdNetworks(World& world);
    ~AdNetworks() override;

    PrimaryAdKit& primary() { return *primary_; }
    SecondaryAdKit& secondary() { return *secondary_; }
    AdScreen& screen() { return *screen_; }
    MainThreadExecutor& executor() { return executor_; }
    double clock() const { return clock_; }

    // Moves the networks' clock, lets their threads raise what is due and keeps the screen in
    // step; the executor's actions wait for a frame in which the game runs.
    void UnscaledStep(float seconds) override;
    void BeforeUpdate() override { executor_.RunPending(); }

  private:
    World& world_;
    AdSettings settings_;
    double clock_ = 0;
    MainThreadExecutor executor_;
    std::unique_ptr<AdScreen> screen_;
    std::unique_ptr<NetworkWorker> primaryWorker_;
    std::unique_ptr<NetworkWorker> secondaryWorker_;
    std::unique_ptr<PrimaryAdKit> primary_;
    std::unique_ptr<SecondaryAdKit> secondary_;
};

// The app's trips to the background and back, as the device reports them (the window's focus,
// or the automation console's `call AppLifecycle.ReturnToForeground`).
class AppLifecycle : public Behaviour<AppLifecycle> {
  public:
    static constexpr const char* kClassName = "AppLifecycle";
    static void Describe(ClassBuilder<AppLifecycle>& c) {
        c.Op("GoToBackground", &AppLifecycle::GoToBackground);
        c.Op("ReturnToForeground", &AppLifecycle::ReturnToForeground);
    }
    void GoToBackground();
    void ReturnToForeground();
};

}  // namespace platform
