#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Actions posted from any thread, run on the main thread during the next frame.
class MainThreadExecutor {
  public:
    void Post(std::function<void()> action);
    // Runs what was posted before this call; what those actions post waits for the next one.
    void RunPending();
    size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace platform
