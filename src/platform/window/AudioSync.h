#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/look/AudioSource.h"
#include "platform/window/Mixer.h"
#include "platform/window/SoundBank.h"

namespace platform::window {

// Mirrors the scene's audio sources into the mixer's voices each frame: what plays, loops,
// how loud, the one-shots fired since the last frame, the global pause and the player's
// sound and music switches.
class AudioSync {
  public:
    AudioSync(const SoundBank& bank, Mixer& mixer) : bank_(bank), mixer_(mixer) {}
    void Update(World& world, const Vec3& listener);

  private:
    struct Track {
        Ref<AudioSource> source;
        Mixer::VoiceId voice = 0;
        int playCount = 0;
        int oneShotCount = 0;
        bool fresh = true;
        bool seen = false;
    };
    void Follow(World& world, AudioSource& s, Track& t, float gain);
    const SoundClip* Clip(World& world, const std::string& name);

    const SoundBank& bank_;
    Mixer& mixer_;
    std::map<const AudioSource*, Track> tracks_;
    std::set<std::string> reportedMissing_;
};

// How loud a sound is at a distance from the listener: full within a few metres, then falling.
float DistanceGain(float metres);

}  // namespace platform::window
