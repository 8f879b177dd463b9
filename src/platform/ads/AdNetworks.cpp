/*
 * Sets up two local ad networks that draw on one shared screen, and drives them with the frame's
 * seconds. Each step moves the clock first, then both workers to that time, then the screen, and
 * last syncs the primary kit's banners. Going to the background and returning is reported to the
 * primary kit only.
 */
#include "platform/ads/AdNetworks.h"

namespace platform {

namespace {
// Each network draws from its own sequence, so ads on or off leave the game's draws alone.
constexpr uint64_t kPrimaryStream = 0x9e3779b97f4a7c15ull, kSecondaryStream = 0xbf58476d1ce4e5b9ull;
}  // namespace

AdNetworks::AdNetworks(World& world) : world_(world), settings_(world.adSettings()) {
    // Disabled ads still build both kits, with their initialization set to fail. This has to come
    // before the kits are constructed from these settings.
    if (!settings_.enabled) settings_.primary.initFails = settings_.secondary.initFails = true;
    screen_ = std::make_unique<AdScreen>(world, settings_);
    primaryWorker_ = std::make_unique<NetworkWorker>();
    secondaryWorker_ = std::make_unique<NetworkWorker>();
    // A function, so that reachability is read at each call and not fixed at construction.
    auto online = [&world] { return world.device().IsNetworkReachable(); };
    primary_ = std::make_unique<PrimaryAdKit>(settings_.primary, world.seed() ^ kPrimaryStream,
                                              *screen_, *primaryWorker_, executor_, online);
    secondary_ = std::make_unique<SecondaryAdKit>(settings_, world.seed() ^ kSecondaryStream,
                                                  *screen_, *secondaryWorker_, online);
    SceneObject& lifecycle = world.CreateObject("AppLifecycle");
    world.MarkSurvivor(lifecycle);
    lifecycle.AddComponent<AppLifecycle>();
}

AdNetworks::~AdNetworks() {
    // The threads go before the kits and the screen their reports use.
    primaryWorker_.reset();
    secondaryWorker_.reset();
}

void AdNetworks::UnscaledStep(float seconds) {
    clock_ += seconds;
    primaryWorker_->AdvanceTo(clock_);
    secondaryWorker_->AdvanceTo(clock_);
    screen_->Step(seconds);
    primary_->SyncBanners();
}

void AppLifecycle::GoToBackground() {
    world().System<AdNetworks>().primary().ReportAppState(AppState::Background);
}

void AppLifecycle::ReturnToForeground() {
    world().System<AdNetworks>().primary().ReportAppState(AppState::Foreground);
}

}  // namespace platform
