/*
 * Reports pass through one mutex-guarded queue to a worker thread, which runs them one at a time.
 * AdvanceTo opens the gate with handedOver_ and blocks until nothing is due and no report is
 * running, then shuts it. Reports still queued when the object is destroyed are dropped unrun.
 */
#include "platform/ads/NetworkWorker.h"

#include <algorithm>

namespace platform {

// thread_ is declared last, so the mutex, queue and flags exist before Loop first touches them.
NetworkWorker::NetworkWorker() : thread_([this] { Loop(); }) {}

NetworkWorker::~NetworkWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NetworkWorker::Schedule(double due, std::function<void()> report) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({due, nextOrder_++, std::move(report)});
    }
    wake_.notify_all();
}

bool NetworkWorker::HasDue() const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [this](const Entry& e) { return e.due <= clock_; });
}

void NetworkWorker::AdvanceTo(double now) {
    std::unique_lock lock(mutex_);
    clock_ = std::max(clock_, now);
    handedOver_ = true;
    wake_.notify_all();
    drained_.wait(lock, [this] { return !running_ && !HasDue(); });
    handedOver_ = false;
}

double NetworkWorker::now() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

size_t NetworkWorker::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void NetworkWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (handedOver_ && HasDue()); });
        if (stopping_) return;
        auto next = std::min_element(queue_.begin(), queue_.end(), [this](auto& a, auto& b) {
            bool aDue = a.due <= clock_, bDue = b.due <= clock_;
            if (aDue != bDue) return aDue;
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        std::function<void()> report = std::move(next->report);
        queue_.erase(next);
        running_ = true;
        // Released because a report may call Schedule or now(), which take this same mutex;
        // running_ keeps AdvanceTo waiting meanwhile.
        lock.unlock();
        report();
        lock.lock();
        running_ = false;
        if (!HasDue()) drained_.notify_all();
    }
}

}  // namespace platform
