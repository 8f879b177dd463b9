#include "app/ScriptShowing.h"

#include <algorithm>

namespace app {

bool ScriptShowing::Draws(double now) const {
    // A frame that cost more than the gap waits as long again: at most half the time draws.
    return !drawn_ || now - lastEnd_ >= std::max(gap_, lastCost_);
}

void ScriptShowing::Drew(double start, double end) {
    drawn_ = true;
    lastEnd_ = end;
    lastCost_ = std::max(end - start, 0.0);
}

}  // namespace app
