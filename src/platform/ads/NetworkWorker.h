#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The thread an ad network raises its reports on. It keeps time by a clock the game moves
// forward frame by frame, and it raises reports only while the game hands the clock over, so a
// headless run at any speed sees the same reports at the same frames, and none runs beside the
// game's own steps: a report scheduled for a time runs at the first handover that reaches it.
class NetworkWorker {
  public:
    NetworkWorker();
    ~NetworkWorker();
    NetworkWorker(const NetworkWorker&) = delete;
    NetworkWorker& operator=(const NetworkWorker&) = delete;

    // Runs `report` on the worker thread once the clock reaches `due` (seconds). Callable from
    // any thread, reports included; reports due at the same time run in the order scheduled.
    void Schedule(double due, std::function<void()> report);
    // Moves the clock to `now` and returns once every report due by then has run, those that
    // the reports themselves scheduled included.
    void AdvanceTo(double now);
    double now() const;
    size_t pending() const;

  private:
    struct Entry {
        double due;
        unsigned long order;
        std::function<void()> report;
    };
    void Loop();
    bool HasDue() const;  // with the lock held

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::vector<Entry> queue_;
    unsigned long nextOrder_ = 0;
    double clock_ = 0;
    bool running_ = false;     // the worker is inside a report
    bool handedOver_ = false;  // the game waits in AdvanceTo
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
