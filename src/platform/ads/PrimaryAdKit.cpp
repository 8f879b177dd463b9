/*
 * Simulates an ad network whose load outcomes come from a seeded generator. DrawLoad settles a
 * load's result and due time at the moment of the call; Load and LoadAppOpen then queue the report
 * on the worker. Show hands the screen a set of callbacks, which queue their reports on the worker
 * too, while app-state changes go through the executor. SyncBanners has to be called repeatedly,
 * since showing, hiding or loading a banner changes just the view's own state.
 */
#include "platform/ads/PrimaryAdKit.h"

namespace platform {

namespace {

constexpr const char* kNetworkName = "primary network";
constexpr int kNoFill = 3, kNoConnection = 2, kInvalidRequest = 1;

// x runs from 0 at the left to 1 at the right and y from 0 at the top to 1 at the bottom, so
// Bottom is (0.5, 1).
Vec2 Anchor(AdPosition p) {
    switch (p) {
        case AdPosition::TopLeft:
            return {0, 0};
        case AdPosition::Top:
            return {0.5f, 0};
        case AdPosition::TopRight:
            return {1, 0};
        case AdPosition::BottomLeft:
            return {0, 1};
        case AdPosition::Bottom:
            return {0.5f, 1};
        case AdPosition::BottomRight:
            return {1, 1};
    }
    return {0.5f, 1};
}

}  // namespace

PrimaryAdKit::PrimaryAdKit(const AdNetworkBehaviour& behaviour, uint64_t seed, AdScreen& screen,
                           NetworkWorker& worker, MainThreadExecutor& executor, Online online)
    : behaviour_(behaviour),
      random_(seed),
      screen_(screen),
      worker_(worker),
      executor_(executor),
      online_(std::move(online)) {}

void PrimaryAdKit::Initialize(std::function<void()> done) {
    if (initStarted_) return;
    initStarted_ = true;
    // initStarted_ is already set, so a failed initialization is final: later calls return at the
    // top.
    if (behaviour_.initFails) return;
    worker_.Schedule(worker_.now() + behaviour_.initLatency, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

PrimaryAdKit::Outcome PrimaryAdKit::DrawLoad(const std::string& unitId) {
    float lo = behaviour_.latencyMin, hi = behaviour_.latencyMax;
    // The upper bound is raised to lo when the settings have them reversed, as the distribution
    // needs an ordered range: 2 and 1 give a latency of 2.
    double latency = std::uniform_real_distribution<float>(lo, std::max(lo, hi))(random_);
    // Drawn even when a check below fails the load, so each load takes the same two draws and an
    // offline spell does not shift the outcomes of later ones.
    bool fills = std::uniform_real_distribution<float>(0, 1)(random_) < behaviour_.fillRate;
    Outcome o{worker_.now() + latency, std::nullopt};
    if (!initialized_) {
        o.error = AdError{kInvalidRequest, "the network has not finished initializing"};
    } else if (unitId.empty()) {
        o.error = AdError{kInvalidRequest, "no ad unit id"};
    } else if (!online_()) {
        o.error = AdError{kNoConnection, "no network connection"};
    } else if (!fills) {
        o.error = AdError{kNoFill, "no fill"};
    }
    return o;
}

std::shared_ptr<InterstitialAd> PrimaryAdKit::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<InterstitialAd>(*this, unitId, false);
}

std::shared_ptr<RewardedAd> PrimaryAdKit::CreateRewarded(const std::string& unitId) {
    return std::make_shared<RewardedAd>(*this, unitId);
}

std::shared_ptr<BannerView> PrimaryAdKit::CreateBanner(const std::string& unitId, AdSize size,
                                                       AdPosition position) {
    int slot = screen_.AddBanner(size.width, size.height, Anchor(position), kNetworkName);
    auto view = std::make_shared<BannerView>(*this, unitId, size, position, slot);
    banners_.push_back(view);
    // Kept beside banners_, index for index, because the slot must still be switched off once its
    // view has expired.
    bannerSlots_.push_back(slot);
    return view;
}

void PrimaryAdKit::LoadAppOpen(
    const std::string& unitId, ScreenOrientation /*orientation*/, const AdRequest&,
    std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done) {
    Outcome o = DrawLoad(unitId);
    auto ad = o.error ? nullptr : std::make_shared<AppOpenAd>(*this);
    worker_.Schedule(o.due, [ad, error = o.error, done = std::move(done)] {
        if (done) done(ad, error);
    });
}

void PrimaryAdKit::ShowFullScreen(FullScreenKind kind, FullScreenReports reports,
                                  std::function<void()> failed) {
    // A refusal is reported only if the caller gave `failed`; InterstitialAd::Show passes none.
    if (!screen_.ShowFullScreen(kind, kNetworkName, std::move(reports)) && failed) {
        worker_.Schedule(worker_.now(), std::move(failed));
    }
}

void PrimaryAdKit::SubscribeAppState(std::function<void(AppState)> listener) {
    appStateListeners_.push_back(std::move(listener));
}

void PrimaryAdKit::ReportAppState(AppState state) {
    // Only a change is news: a window that regains focus it never lost has not come back.
    if (state == appState_) return;
    appState_ = state;
    // The listeners are read when the action runs, so one subscribed after the post but before
    // that hears this change too.
    executor_.Post([this, state] {
        for (auto& listener : appStateListeners_) listener(state);
    });
}

void PrimaryAdKit::SyncBanners() {
    for (size_t i = 0; i < banners_.size(); ++i) {
        auto view = banners_[i].lock();
        bool shown = view && view->shown() && view->state() == AdLoadState::Loaded;
        screen_.SetBannerShown(bannerSlots_[i], shown);
    }
}

// ---- the ad objects --------------------------------------------------------------------------

// The state settles before the report, so a listener that asks for it finds the outcome.
template <class Ad>
void PrimaryAdKit::Load(std::shared_ptr<Ad> ad, std::atomic<AdLoadState>& state,
                        const std::string& unitId) {
    state = AdLoadState::Loading;
    Outcome o = DrawLoad(unitId);
    // `state` belongs to the ad, so the captured pointer also keeps that reference valid if the
    // caller lets go of the ad before the report.
    worker_.Schedule(o.due, [ad = std::move(ad), &state, error = o.error] {
        state = error ? AdLoadState::Failed : AdLoadState::Loaded;
        if (error) {
            if (ad->onFailedToLoad) ad->onFailedToLoad(*error);
        } else if (ad->onLoaded) {
            ad->onLoaded();
        }
    });
}

void InterstitialAd::Load(const AdRequest&) {
    kit_.Load(shared_from_this(), state_, unitId_);
}

void InterstitialAd::Show() {
    // Another advertisement already covers the screen: this one stays loaded for later.
    if (state_ != AdLoadState::Loaded || kit_.screen_.covering()) return;
    state_ = AdLoadState::Shown;
    auto self = shared_from_this();
    FullScreenReports reports;
    reports.watched = [self] {
        // Queued at the current clock time, so the listener runs on the worker and not inside the
        // screen's own call. A plain interstitial has no earned_, and the report does nothing.
        self->kit_.worker_.Schedule(self->kit_.worker_.now(), [self] {
            if (self->earned_) self->earned_();
        });
    };
    reports.closed = [self](bool) {
        self->kit_.worker_.Schedule(self->kit_.worker_.now(), [self] {
            if (self->onClosed) self->onClosed();
        });
    };
    kit_.ShowFullScreen(rewarded_ ? FullScreenKind::Video : FullScreenKind::Card,
                        std::move(reports), nullptr);
}

void BannerView::Load(const AdRequest&) {
    // A loaded banner may load again; its state leaves Loaded, so SyncBanners hides it until the
    // new load succeeds.
    if (state_ == AdLoadState::Loading) return;
    kit_.Load(shared_from_this(), state_, unitId_);
}

void AppOpenAd::Show() {
    auto self = shared_from_this();
    auto& worker = kit_.worker_;
    // Test and mark are one step, so of two calls just the first goes on; it uses the ad up even
    // if the screen then refuses it.
    if (used_.exchange(true)) {
        worker.Schedule(worker.now(), [self] {
            if (self->onFailedToPresent)
                self->onFailedToPresent({kInvalidRequest, "already shown"});
        });
        return;
    }
    FullScreenReports reports;
    reports.shown = [self, &worker] {
        worker.Schedule(worker.now(), [self] {
            if (self->onPresented) self->onPresented();
        });
    };
    reports.closed = [self, &worker](bool) {
        worker.Schedule(worker.now(), [self] {
            if (self->onDismissed) self->onDismissed();
        });
    };
    kit_.ShowFullScreen(FullScreenKind::Card, std::move(reports), [self] {
        if (self->onFailedToPresent)
            self->onFailedToPresent({kInvalidRequest, "another ad is showing"});
    });
}

}  // namespace platform
