#include "neighbour/OnDisableFunc.h"

#include "flow/Preferences.h"
#include "levels/Level9.h"

void OnDisableFunc::Describe(platform::ClassBuilder<OnDisableFunc>&) {}

void OnDisableFunc::OnDisable() {
    // Going away with the scene (replay, next, menu) is no missed throw: by then the
    // neighbour the level would send chasing may already be gone.
    if (object().destroyPending()) return;
    if (Preferences::Instance->Level() != 9 || !Level9::instance) return;
    Level9::instance->MissedPan();
}
