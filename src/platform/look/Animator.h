#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/NameId.h"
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

// A bool parameter as the animator keeps it: the name is kept for the console and the drawing.
struct AnimatorBool {
    NameId id;
    bool value = false;
    std::string name;
};

// Bool and trigger parameters by name, and the clips they select. Runs headless as well, so
// events fire at their moments without a window; the renderer reads the clip and its time.
// Parameters are kept by their ids: a name written as a literal costs nothing to look up, and a
// name held as text is turned into its id when the call is made.
class Animator : public Behaviour<Animator> {
  public:
    static constexpr const char* kClassName = "Animator";
    static void Describe(ClassBuilder<Animator>& c) {
        c.Field("clip", &Animator::clip_);
        c.Field("clipTime", &Animator::clipTime_);
        c.Field("speed", &Animator::speed);
    }

    float speed = 1;
    // Read when the animator first steps, and again whenever clips are added.
    std::vector<AnimationClip> clips;

    void SetBool(NameId name, bool value) {
        Bool(name, name.literal() ? name.literal() : "").value = value;
    }
    bool GetBool(NameId name) const;
    void SetTrigger(NameId name);
    void ResetTrigger(NameId name);
    bool TriggerPending(NameId name) const;

    template <NameText T>
    void SetBool(const T& name, bool value) {
        const std::string_view text(name);
        Bool(NameId(text), text).value = value;
    }
    template <NameText T>
    bool GetBool(const T& name) const {
        return GetBool(NameId(std::string_view(name)));
    }
    template <NameText T>
    void SetTrigger(const T& name) {
        SetTrigger(NameId(std::string_view(name)));
    }
    template <NameText T>
    void ResetTrigger(const T& name) {
        ResetTrigger(NameId(std::string_view(name)));
    }
    template <NameText T>
    bool TriggerPending(const T& name) const {
        return TriggerPending(NameId(std::string_view(name)));
    }

    const std::vector<AnimatorBool>& bools() const { return bools_; }

    const std::string& currentClip() const { return clip_; }
    float clipTime() const { return clipTime_; }
    // Parameter value by name for the console: a bool, or a pending trigger, as 1 or 0.
    int ParameterValue(std::string_view name) const;

    void Update();

  private:
    // What a clip is selected by, resolved once.
    struct ClipKeys {
        int whileBool = -1;  // index into bools_, or none
        bool triggered = false;
        NameId onTrigger;
    };

    AnimatorBool& Bool(NameId id, std::string_view name);
    void ResolveClips();
    bool TakeTrigger(NameId id);
    void Enter(int clip, bool oneShot);
    void Leave();
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::vector<AnimatorBool> bools_;  // never shrinks: the clips' keys point into it
    std::vector<NameId> triggers_;     // set and not yet consumed
    std::vector<ClipKeys> keys_;       // beside clips
    int current_ = -1;                 // index into clips, or none
    std::string clip_;                 // its name, for the console
    float clipTime_ = 0;
    bool oneShot_ = false;
};

}  // namespace platform
