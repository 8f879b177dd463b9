/*
 * Each Update picks a clip, advances its time and fires the events that the step passes. A pending
 * trigger is tried first and starts a one-shot clip, which holds off the looping clips until it
 * ends. Clips are matched to their parameters ahead of time in ResolveClips, so Update works with
 * ids and indices instead of names.
 */
#include "platform/look/Animator.h"

#include <algorithm>
#include <cmath>

namespace platform {

// The reference holds only until the next new bool is added, since bools_ may then move its
// elements.
AnimatorBool& Animator::Bool(NameId id, std::string_view name) {
    for (AnimatorBool& b : bools_) {
        if (b.id == id) return b;
    }
    bools_.push_back({id, false, std::string(name)});
    return bools_.back();
}

bool Animator::GetBool(NameId name) const {
    for (const AnimatorBool& b : bools_) {
        if (b.id == name) return b.value;
    }
    return false;
}

void Animator::SetTrigger(NameId name) {
    if (!TriggerPending(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(NameId name) {
    std::erase(triggers_, name);
}

bool Animator::TriggerPending(NameId name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::TakeTrigger(NameId id) {
    auto it = std::find(triggers_.begin(), triggers_.end(), id);
    if (it == triggers_.end()) return false;
    triggers_.erase(it);
    return true;
}

int Animator::ParameterValue(std::string_view name) const {
    const NameId id(name);
    return GetBool(id) || TriggerPending(id) ? 1 : 0;
}

void Animator::ResolveClips() {
    keys_.clear();
    for (const AnimationClip& c : clips) {
        ClipKeys k;
        // A clip's bool exists from now on, false until set, so the step reads it by its place.
        if (!c.whileBool.empty()) {
            k.whileBool = static_cast<int>(&Bool(NameId(c.whileBool), c.whileBool) - bools_.data());
        }
        k.triggered = !c.onTrigger.empty();
        if (k.triggered) k.onTrigger = NameId(c.onTrigger);
        keys_.push_back(k);
    }
    // Clips added while one plays: it is found again by its name.
    auto playing = std::find_if(clips.begin(), clips.end(),
                                [&](const AnimationClip& c) { return c.name == clip_; });
    // Only the index is renewed; clipTime_ is kept, so a clip that moved in the list plays on from
    // where it was.
    current_ = clip_.empty() || playing == clips.end() ? -1 : int(playing - clips.begin());
}

void Animator::Enter(int clip, bool oneShot) {
    current_ = clip;
    clip_ = clips[clip].name;
    clipTime_ = 0;
    oneShot_ = oneShot;
}

void Animator::Leave() {
    current_ = -1;
    clip_.clear();
    clipTime_ = 0;
    oneShot_ = false;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (auto& e : clip.events) {
        // The window includes `from` and excludes `to`: an event at 0.5 is passed over by a step
        // from 0.25 to 0.5 and fires in the next one.
        if (e.time < from || e.time >= to) continue;
        for (auto& c : object().components()) {
            if (auto op = c->Info().Operation(e.operation)) op->invoke(*c, 0);
        }
    }
}

void Animator::Update() {
    if (keys_.size() != clips.size()) ResolveClips();
    const int n = static_cast<int>(clips.size());
    // A set trigger starts its clip and is consumed, as an animation state machine does.
    for (int i = 0; i < n && !triggers_.empty(); ++i) {
        // With several triggers pending, clip order decides and the rest wait for later steps. A
        // trigger also interrupts a one-shot that is still running.
        if (keys_[i].triggered && TakeTrigger(keys_[i].onTrigger)) {
            Enter(i, true);
            FireEvents(clips[i], -1.0f, 0.0f);
            break;
        }
    }
    if (!oneShot_) {
        // The first looping clip whose bool is set is the one that plays.
        for (int i = 0; i < n; ++i) {
            const int b = keys_[i].whileBool;
            if (b < 0 || !bools_[b].value) continue;
            if (i != current_) Enter(i, false);
            break;
        }
    }
    if (current_ < 0) return;
    const AnimationClip& current = clips[current_];
    float from = clipTime_;
    float to = from + time().deltaTime * speed;
    FireEvents(current, from, to);
    clipTime_ = to;
    if (clipTime_ >= current.length) {
        if (oneShot_) {
            Leave();
        } else if (current.length > 0) {
            // The overshoot carries into the next round: 2.25 in a clip of length 2 becomes 0.25.
            // A zero length is left out because fmod by zero gives NaN.
            clipTime_ = std::fmod(clipTime_, current.length);
        }
    }
}

}  // namespace platform
