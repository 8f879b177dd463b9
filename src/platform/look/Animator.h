#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/World.h"

namespace platform {

// A moment in a clip at which an operation is called on every component of the animator's
// object that publishes it (the throw clip's release calls Throw, for instance).
struct AnimationEvent {
    float time;             // seconds into the clip
    std::string operation;  // published operation name
};

// A named clip of a given length. It starts when its trigger is set, or plays (looping) while
// its bool parameter is true; a triggered clip runs once and outranks the looping ones.
struct AnimationClip {
    std::string name;
    float length = 1;       // seconds
    std::string whileBool;  // looping clip: plays while this bool is true
    std::string onTrigger;  // one-shot clip: starts when this trigger is set
    std::vector<AnimationEvent> events;
};

// Bool and trigger parameters by name, and the clips they select. Runs headless as well, so
// events fire at their moments without a window; the renderer reads the clip and its time.
class Animator : public Behaviour<Animator> {
  public:
    static constexpr const char* kClassName = "Animator";
    static void Describe(ClassBuilder<Animator>& c) {
        c.Field("clip", &Animator::clip_);
        c.Field("clipTime", &Animator::clipTime_);
        c.Field("speed", &Animator::speed);
    }

    float speed = 1;
    std::vector<AnimationClip> clips;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool TriggerPending(const std::string& name) const { return triggers_.count(name) > 0; }
    const std::map<std::string, bool>& bools() const { return bools_; }

    const std::string& currentClip() const { return clip_; }
    float clipTime() const { return clipTime_; }
    // Parameter value by name for the console: a bool, or a pending trigger, as 1 or 0.
    int ParameterValue(const std::string& name) const;

    void Update();

  private:
    const AnimationClip* Find(const std::string& name) const;
    void Enter(const AnimationClip& clip, bool oneShot);
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string clip_;
    float clipTime_ = 0;
    bool oneShot_ = false;
};

}  // namespace platform
