/*
 * Placements move from Idle through Loading to Loaded, then Showing and back to Idle, where the
 * close callback starts the next load by itself. Load and Show queue their outcomes as lambdas for
 * the worker, so the placement table is guarded by mutex_, and listeners are called with it
 * released. Listeners are held as plain pointers and have to live until their last report, refills
 * included.
 */
#include "platform/ads/SecondaryAdKit.h"

#include <algorithm>

namespace platform {

namespace {
constexpr const char* kNetworkName = "secondary network";
}

SecondaryAdKit::SecondaryAdKit(const AdSettings& settings, uint64_t seed, AdScreen& screen,
                               NetworkWorker& worker, Online online)
    : settings_(settings),
      random_(seed),
      screen_(screen),
      worker_(worker),
      online_(std::move(online)) {}

bool SecondaryAdKit::Known(const std::string& id) const {
    auto& all = settings_.secondaryPlacements;
    return std::find(all.begin(), all.end(), id) != all.end();
}

bool SecondaryAdKit::IsVideo(const std::string& id) const {
    auto& videos = settings_.secondaryVideoPlacements;
    return std::find(videos.begin(), videos.end(), id) != videos.end();
}

void SecondaryAdKit::Initialize(const std::string& gameId, bool testMode,
                                SecondaryInitializationListener* listener) {
    if (initStarted_) return;
    initStarted_ = true;
    testMode_ = testMode;
    const AdNetworkBehaviour& b = settings_.secondary;
    // Failure is settled now and reported after the same latency as success. The flag above stays
    // set, so a second Initialize does nothing.
    bool fails = b.initFails || !settings_.enabled || gameId.empty();
    worker_.Schedule(worker_.now() + b.initLatency, [this, fails, listener, gameId] {
        if (fails) {
            if (listener)
                listener->InitializationFailed(
                    SecondaryInitError::InvalidArgument,
                    gameId.empty() ? "no game id" : "initialization failed");
            return;
        }
        {
            // The lock ends before the listener is told, because a listener that calls Load or
            // initialized() takes this same mutex.
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        if (listener) listener->InitializationComplete();
    });
}

bool SecondaryAdKit::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

bool SecondaryAdKit::loaded(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.state == State::Loaded;
}

void SecondaryAdKit::Load(const std::string& placementId, SecondaryLoadListener* listener) {
    const AdNetworkBehaviour& b = settings_.secondary;
    double latency = std::uniform_real_distribution<float>(
        b.latencyMin, std::max(b.latencyMin, b.latencyMax))(random_);
    // Both draws come before the checks, so a rejected load advances the generator as far as a
    // filled one.
    bool fills = std::uniform_real_distribution<float>(0, 1)(random_) < b.fillRate;
    std::optional<std::pair<SecondaryLoadError, std::string>> error;
    {
        std::lock_guard lock(mutex_);
        if (!initialized_) {
            error = {SecondaryLoadError::Internal, "not initialized"};
        } else if (!Known(placementId)) {
            error = {SecondaryLoadError::InvalidArgument, "no placement \"" + placementId + "\""};
        }
        // Creates the entry even for an unknown id, since the report looks up its listener here.
        // Two loads in flight both report to the later listener.
        Placement& p = placements_[placementId];
        p.loadListener = listener;
        if (!error && p.state == State::Showing) return;  // it fills itself after the show
        if (!error) p.state = State::Loading;
    }
    if (!error && !online_()) error = {SecondaryLoadError::NoConnection, "no network connection"};
    if (!error && !fills) error = {SecondaryLoadError::NoFill, "no fill"};
    worker_.Schedule(worker_.now() + latency, [this, placementId, error] {
        SecondaryLoadListener* to = nullptr;
        {
            std::lock_guard lock(mutex_);
            Placement& p = placements_[placementId];
            // A second load can land after the first has filled the placement and Show has begun;
            // its report must not end the Showing state.
            if (p.state != State::Showing) p.state = error ? State::Idle : State::Loaded;
            to = p.loadListener;
        }
        if (!to) return;
        if (error) {
            to->PlacementFailedToLoad(placementId, error->first, error->second);
        } else {
            to->PlacementLoaded(placementId);
        }
    });
}

void SecondaryAdKit::Show(const std::string& placementId, SecondaryShowListener* listener) {
    // The failure is queued, so the listener does not run inside Show, where the first use below
    // still holds mutex_.
    auto fail = [&](SecondaryShowError e, const std::string& message) {
        worker_.Schedule(worker_.now(), [listener, placementId, e, message] {
            if (listener) listener->ShowFailed(placementId, e, message);
        });
    };
    {
        std::lock_guard lock(mutex_);
        auto it = placements_.find(placementId);
        if (it == placements_.end() || it->second.state != State::Loaded)
            return fail(SecondaryShowError::NotReady, "placement not ready");
    }
    if (screen_.covering()) return fail(SecondaryShowError::AlreadyShowing, "already showing");
    {
        std::lock_guard lock(mutex_);
        placements_[placementId].state = State::Showing;
    }
    bool video = IsVideo(placementId);
    FullScreenReports reports;
    reports.shown = [this, listener, placementId] {
        worker_.Schedule(worker_.now(), [listener, placementId] {
            if (listener) listener->ShowStarted(placementId);
        });
    };
    reports.closed = [this, listener, placementId, video](bool watched) {
        // A card counts as completed however it closes; a video closed with `watched` false is
        // Skipped.
        auto state =
            !video || watched ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
        // Queued ahead of the refill: with zero latency both fall due together, and the order
        // scheduled puts ShowComplete first.
        worker_.Schedule(worker_.now(), [listener, placementId, state] {
            if (listener) listener->ShowComplete(placementId, state);
        });
        SecondaryLoadListener* refill = nullptr;
        {
            std::lock_guard lock(mutex_);
            Placement& p = placements_[placementId];
            // The placement must leave Showing before Load, which would otherwise return early and
            // never refill it. The lock is dropped first because Load takes it again.
            p.state = State::Idle;
            refill = p.loadListener;
        }
        Load(placementId, refill);
    };
    std::string network = kNetworkName;
    if (testMode_) network += " (test mode)";
    screen_.ShowFullScreen(video ? FullScreenKind::Video : FullScreenKind::Card, network,
                           std::move(reports));
}

}  // namespace platform
