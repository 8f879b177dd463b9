#include "flow/HideAfter.h"

void HideAfter::Describe(platform::ClassBuilder<HideAfter>& c) {
    c.Field("seconds", &HideAfter::seconds);
}

void HideAfter::OnEnable() {
    StartSequence(HideLater());
}

// Switched off early (and perhaps on again), the message counts its time afresh.
void HideAfter::OnDisable() {
    StopAllSequences();
}

platform::TimedSequence HideAfter::HideLater() {
    co_await platform::Wait{seconds};
    object().SetActive(false);
}
