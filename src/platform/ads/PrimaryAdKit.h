#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/MainThreadExecutor.h"
#include "platform/ads/NetworkWorker.h"

namespace platform {

class PrimaryAdKit;

// A request for an advertisement: default settings, no targeting, no extras.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

enum class AdPosition { TopLeft, Top, TopRight, BottomLeft, Bottom, BottomRight };
enum class ScreenOrientation { Landscape, Portrait };
enum class AppState { Foreground, Background };

struct AdSize {
    int width = 320, height = 50;
};

// The loading state every ad object goes through.
enum class AdLoadState { Idle, Loading, Loaded, Failed, Shown };

// An interstitial for one unit. Its events are raised on the network's thread; set them
// before loading.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
  public:
    InterstitialAd(PrimaryAdKit& kit, std::string unitId, bool rewarded)
        : kit_(kit), unitId_(std::move(unitId)), rewarded_(rewarded) {}
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onClosed;
    void Load(const AdRequest& request);
    // Shows a loaded advertisement; anything else is passed over without a report.
    void Show();
    AdLoadState state() const { return state_; }
    const std::string& unitId() const { return unitId_; }

  protected:
    friend class PrimaryAdKit;
    PrimaryAdKit& kit_;
    std::string unitId_;
    bool rewarded_;
    std::atomic<AdLoadState> state_{AdLoadState::Idle};
    std::function<void()> earned_;  // the rewarded form's report
};

// A rewarded video: an interstitial that also reports a reward when it has played to its end.
class RewardedAd : public InterstitialAd {
  public:
    RewardedAd(PrimaryAdKit& kit, std::string unitId)
        : InterstitialAd(kit, std::move(unitId), true) {
        earned_ = [this] {
            if (onRewardEarned) onRewardEarned();
        };
    }
    std::function<void()> onRewardEarned;
};

// A banner of a size at a place; drawn while it is loaded and shown.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    BannerView(PrimaryAdKit& kit, std::string unitId, AdSize size, AdPosition position, int slot)
        : kit_(kit), unitId_(std::move(unitId)), size_(size), position_(position), slot_(slot) {}
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    void Load(const AdRequest& request);
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool shown() const { return shown_; }
    AdLoadState state() const { return state_; }
    AdPosition position() const { return position_; }
    AdSize size() const { return size_; }
    int slot() const { return slot_; }

  private:
    PrimaryAdKit& kit_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    int slot_;
    std::atomic<bool> shown_{false};
    std::atomic<AdLoadState> state_{AdLoadState::Idle};
};

// A loaded app-open advertisement; it can be shown once.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
  public:
    explicit AppOpenAd(PrimaryAdKit& kit) : kit_(kit) {}
    std::function<void()> onDismissed;
    std::function<void(const AdError&)> onFailedToPresent;
    std::function<void()> onPresented;
    void Show();

  private:
    PrimaryAdKit& kit_;
    std::atomic<bool> used_{false};
};

// The primary ad network, simulated on this machine: initialization that takes time and may
// fail, loads that fill or fail, reports raised on its own thread, and a main-thread executor.
class PrimaryAdKit {
  public:
    using Online = std::function<bool()>;
    PrimaryAdKit(const AdNetworkBehaviour& behaviour, uint64_t seed, AdScreen& screen,
                 NetworkWorker& worker, MainThreadExecutor& executor, Online online);

    // `done` is raised on the network's thread once initialization completes; never if it fails.
    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }

    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId);
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position);
    // `done` receives the loaded advertisement or the error, on the network's thread.
    void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                     const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done);

    // Runs an action on the main thread during the next frame.
    MainThreadExecutor& executor() { return executor_; }

    // The app-state notifier: listeners hear, on the main thread, when the app goes to the
    // background and comes back.
    void SubscribeAppState(std::function<void(AppState)> listener);
    void ReportAppState(AppState state);

    // Reports scheduled on the network's thread and not yet raised: loads in flight, mostly.
    size_t pendingReports() const { return worker_.pending(); }

    // Keeps the drawn banners in step with their views; main thread, every frame.
    void SyncBanners();

  private:
    friend class InterstitialAd;
    friend class BannerView;
    friend class AppOpenAd;

    // Decides on the main thread (so the seed fixes it) how a load ends and when.
    struct Outcome {
        double due;
        std::optional<AdError> error;
    };
    Outcome DrawLoad(const std::string& unitId);
    // Draws how an ad's load ends and raises it on the network's thread when due.
    template <class Ad>
    void Load(std::shared_ptr<Ad> ad, std::atomic<AdLoadState>& state, const std::string& unitId);
    void ShowFullScreen(FullScreenKind kind, FullScreenReports reports,
                        std::function<void()> failed);

    const AdNetworkBehaviour& behaviour_;
    std::mt19937_64 random_;
    AdScreen& screen_;
    NetworkWorker& worker_;
    MainThreadExecutor& executor_;
    Online online_;
    std::atomic<bool> initialized_{false};
    bool initStarted_ = false;
    std::vector<std::function<void(AppState)>> appStateListeners_;
    AppState appState_ = AppState::Foreground;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::vector<int> bannerSlots_;
};

}  // namespace platform
