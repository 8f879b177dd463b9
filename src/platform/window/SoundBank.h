#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::window {

constexpr int kSampleRate = 44100;

// A mono clip of float samples in -1..1.
struct SoundClip {
    std::vector<float> samples;
};

// The game's sounds, synthesised at start-up and found by the names the scenes give (the clip
// table of platform/look/SoundClips lists them with their lengths).
class SoundBank {
  public:
    SoundBank();
    const SoundClip* Find(const std::string& name) const;
    const std::map<std::string, SoundClip>& clips() const { return clips_; }

  private:
    std::map<std::string, SoundClip> clips_;
};

}  // namespace platform::window
