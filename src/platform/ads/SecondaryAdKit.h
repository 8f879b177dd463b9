#pragma once

#include <map>
#include <mutex>
#include <random>
#include <string>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/NetworkWorker.h"

namespace platform {

enum class SecondaryInitError { Internal, InvalidArgument };
enum class SecondaryLoadError { Internal, NoFill, InvalidArgument, NoConnection };
enum class SecondaryShowError { NotReady, AlreadyShowing, InvalidArgument };
enum class ShowCompletionState { Completed, Skipped, NotDetermined };

// The listeners of the secondary network. Every report is raised on the network's thread.
class SecondaryInitializationListener {
  public:
    virtual ~SecondaryInitializationListener() = default;
    virtual void InitializationComplete() = 0;
    virtual void InitializationFailed(SecondaryInitError error, const std::string& message) = 0;
};

class SecondaryLoadListener {
  public:
    virtual ~SecondaryLoadListener() = default;
    virtual void PlacementLoaded(const std::string& placementId) = 0;
    virtual void PlacementFailedToLoad(const std::string& placementId, SecondaryLoadError error,
                                       const std::string& message) = 0;
};

class SecondaryShowListener {
  public:
    virtual ~SecondaryShowListener() = default;
    virtual void ShowFailed(const std::string& placementId, SecondaryShowError error,
                            const std::string& message) = 0;
    virtual void ShowStarted(const std::string& placementId) = 0;
    virtual void ShowClicked(const std::string& placementId) = 0;
    virtual void ShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

// The secondary ad network, simulated on this machine: placements by id, loaded and shown
// through listeners. A placement that has been shown fills itself again, reporting the new
// load to the listener of its last load.
class SecondaryAdKit {
  public:
    using Online = std::function<bool()>;
    SecondaryAdKit(const AdSettings& settings, uint64_t seed, AdScreen& screen,
                   NetworkWorker& worker, Online online);

    void Initialize(const std::string& gameId, bool testMode,
                    SecondaryInitializationListener* listener);
    bool initialized() const;
    void Load(const std::string& placementId, SecondaryLoadListener* listener);
    void Show(const std::string& placementId, SecondaryShowListener* listener);
    bool loaded(const std::string& placementId) const;
    size_t pendingReports() const { return worker_.pending(); }

  private:
    enum class State { Idle, Loading, Loaded, Showing };
    struct Placement {
        State state = State::Idle;
        SecondaryLoadListener* loadListener = nullptr;
    };
    bool Known(const std::string& placementId) const;
    bool IsVideo(const std::string& placementId) const;

    const AdSettings& settings_;
    std::mt19937_64 random_;
    AdScreen& screen_;
    NetworkWorker& worker_;
    Online online_;
    mutable std::mutex mutex_;  // the placements, read and written on both threads
    std::map<std::string, Placement> placements_;
    bool initialized_ = false;
    bool initStarted_ = false;
    bool testMode_ = false;
};

}  // namespace platform
