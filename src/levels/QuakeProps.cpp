#include "levels/QuakeProps.h"

#include <cmath>

using platform::Vec3;

void QuakeProps::OnEnable() {
    rest_.clear();
    for (const platform::ObjectRef& prop : props) rest_.push_back(prop->localPosition());
}

void QuakeProps::Update() {
    double t = time().time * rate;
    for (size_t i = 0; i < props.size() && i < rest_.size(); ++i) {
        // A phase of its own for each prop, so the room does not sway as one piece.
        double phase = 1.7 * static_cast<double>(i);
        Vec3 jig(static_cast<float>(std::sin(t + phase)), 0,
                 static_cast<float>(std::sin(1.37 * t + 2 * phase)));
        props[i]->SetLocalPosition(rest_[i] + jig * amplitude);
    }
}

void QuakeProps::OnDisable() {
    // Switched off with its scene, the props may have gone first: nothing to put back then.
    for (size_t i = 0; i < props.size() && i < rest_.size(); ++i) {
        if (props[i]) props[i]->SetLocalPosition(rest_[i]);
    }
}
