#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/window/SoundBank.h"

namespace platform::window {

// Voices playing clips, summed into the output. The audio thread calls Mix; the game's thread
// starts, stops and turns voices, so every call takes the lock.
class Mixer {
  public:
    using VoiceId = uint32_t;  // 0 is never a voice
    static constexpr size_t kMaxVoices = 32;

    VoiceId Start(const SoundClip* clip, float gain, bool loop);
    void Stop(VoiceId id);
    void SetGain(VoiceId id, float gain);
    bool Playing(VoiceId id) const;
    void StopAll();
    void SetPaused(bool paused);
    bool paused() const;
    size_t voiceCount() const;
    // Writes `frames` interleaved frames of `channels` channels; silence while paused.
    void Mix(float* out, int frames, int channels);

  private:
    struct Voice {
        VoiceId id;
        const SoundClip* clip;
        size_t position;
        float gain;
        bool loop;
    };
    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
};

}  // namespace platform::window
