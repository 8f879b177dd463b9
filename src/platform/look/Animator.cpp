#include "platform/look/Animator.h"

namespace platform {

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
}

int Animator::ParameterValue(const std::string& name) const {
    return GetBool(name) || TriggerPending(name) ? 1 : 0;
}

const AnimationClip* Animator::Find(const std::string& name) const {
    for (auto& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void Animator::Enter(const AnimationClip& clip, bool oneShot) {
    clip_ = clip.name;
    clipTime_ = 0;
    oneShot_ = oneShot;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (auto& e : clip.events) {
        if (e.time < from || e.time >= to) continue;
        for (auto& c : object().components()) {
            if (auto op = c->Info().Operation(e.operation)) op->invoke(*c, 0);
        }
    }
}

void Animator::Update() {
    // A set trigger starts its clip and is consumed, as an animation state machine does.
    for (auto& c : clips) {
        if (!c.onTrigger.empty() && triggers_.erase(c.onTrigger)) {
            Enter(c, true);
            FireEvents(c, -1.0f, 0.0f);
            break;
        }
    }
    const AnimationClip* current = Find(clip_);
    if (!oneShot_) {
        // The first looping clip whose bool is set is the one that plays.
        const AnimationClip* looping = nullptr;
        for (auto& c : clips) {
            if (!c.whileBool.empty() && GetBool(c.whileBool)) {
                looping = &c;
                break;
            }
        }
        if (looping && looping != current) {
            Enter(*looping, false);
            current = looping;
        }
    }
    if (!current) return;
    float from = clipTime_;
    float to = from + time().deltaTime * speed;
    FireEvents(*current, from, to);
    clipTime_ = to;
    if (clipTime_ >= current->length) {
        if (oneShot_) {
            oneShot_ = false;
            clip_.clear();
            clipTime_ = 0;
        } else if (current->length > 0) {
            clipTime_ = std::fmod(clipTime_, current->length);
        }
    }
}

}  // namespace platform
