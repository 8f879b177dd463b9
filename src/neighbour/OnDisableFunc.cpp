#include "neighbour/OnDisableFunc.h"

#include "events/RunningLevel.h"

void OnDisableFunc::Describe(platform::ClassBuilder<OnDisableFunc>&) {}

void OnDisableFunc::OnDisable() {
    // Going away with the scene (replay, next, menu) is no missed throw: by then the
    // neighbour the level would send chasing may already be gone.
    if (object().destroyPending()) return;
    levels::Tell(&LevelScenario::MissedPanMessageClosed);
}
