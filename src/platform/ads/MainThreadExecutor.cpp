/*
 * Holds posted actions under a mutex; RunPending swaps them out under the lock and runs them after
 * releasing it, so an action may itself call Post without deadlock.
 */
#include "platform/ads/MainThreadExecutor.h"

namespace platform {

void MainThreadExecutor::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadExecutor::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(actions_);
    }
    for (auto& action : due) action();
}

size_t MainThreadExecutor::pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace platform
