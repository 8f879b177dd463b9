/*
 * Mixes the playing sounds into one block of float samples for the audio output. Start adds a
 * voice and hands back its id, which the other calls use to find it; Mix advances every voice and
 * removes finished one-shots. A voice only points at its clip, so the clip must outlive it.
 */
#include "platform/window/Mixer.h"

#include <algorithm>

namespace platform::window {

Mixer::VoiceId Mixer::Start(const SoundClip* clip, float gain, bool loop) {
    if (!clip || clip->samples.empty()) return 0;
    std::lock_guard<std::mutex> hold(lock_);
    if (voices_.size() >= kMaxVoices) {
        // The oldest one-shot makes room; looping voices are the scene's steady sounds.
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        if (oldest == voices_.end()) return 0;
        voices_.erase(oldest);
    }
    VoiceId id = nextId_++;
    // After the counter overflows, 0 is skipped because it means no voice.
    if (nextId_ == 0) nextId_ = 1;
    voices_.push_back({id, clip, 0, gain, loop});
    return id;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard<std::mutex> hold(lock_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::SetGain(VoiceId id, float gain) {
    std::lock_guard<std::mutex> hold(lock_);
    for (auto& v : voices_) {
        if (v.id == id) v.gain = gain;
    }
}

bool Mixer::Playing(VoiceId id) const {
    std::lock_guard<std::mutex> hold(lock_);
    return id != 0 &&
           std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void Mixer::StopAll() {
    std::lock_guard<std::mutex> hold(lock_);
    voices_.clear();
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard<std::mutex> hold(lock_);
    paused_ = paused;
}

bool Mixer::paused() const {
    std::lock_guard<std::mutex> hold(lock_);
    return paused_;
}

size_t Mixer::voiceCount() const {
    std::lock_guard<std::mutex> hold(lock_);
    return voices_.size();
}

void Mixer::Mix(float* out, int frames, int channels) {
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    std::lock_guard<std::mutex> hold(lock_);
    // Positions stand still during a pause, so sounds resume where they stopped.
    if (paused_) return;
    for (auto& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        for (int f = 0; f < frames; ++f) {
            // A loop of 3 samples over 5 frames plays samples 0, 1, 2, 0, 1 and leaves position at
            // 2.
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            float sample = s[v.position++] * v.gain;
            for (int c = 0; c < channels; ++c) out[static_cast<size_t>(f) * channels + c] += sample;
        }
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
    // Clamping waits for the full sum: two voices at 0.7 add up to 1.4 and come out as 1.
    for (size_t i = 0; i < static_cast<size_t>(frames) * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform::window
