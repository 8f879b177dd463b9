/*
 * Adds up frame times and sets the bar's width from the share of the wait that has passed,
 * starting empty at each enabling.
 */
#include "flow/LoadingBar.h"

#include <algorithm>

void LoadingBar::Describe(platform::ClassBuilder<LoadingBar>& c) {
    c.Field("seconds", &LoadingBar::seconds);
    c.Field("fullWidth", &LoadingBar::fullWidth);
    c.Field("bar", &LoadingBar::bar);
}

void LoadingBar::OnEnable() {
    elapsed_ = 0;
    if (bar) bar->width = 0;
}

void LoadingBar::Update() {
    elapsed_ += time().deltaTime;
    // With seconds 5 and fullWidth 400, 2 seconds give 0.4 and a width of 160; a length of zero or
    // less shows full.
    float done = seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
    if (bar) bar->width = fullWidth * done;
}
