#include "platform/window/FramePacer.h"

namespace platform::window {

void FramePacer::Wait(PacerClock& clock) {
    const double now = clock.Now();
    // The first frame, or one more than a whole period late, goes at once and starts the count.
    if (deadline_ < 0 || now > deadline_ + period_) deadline_ = now;
    if (now < deadline_ - spin_) clock.SleepUntil(deadline_ - spin_);
    while (clock.Now() < deadline_) {
    }
    deadline_ += period_;
}

}  // namespace platform::window
