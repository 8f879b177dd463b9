/*
 * Synthesises every clip once in the SoundBank constructor and afterwards only looks them up by
 * name. Each sound is a small function of time that Render samples into a buffer, with filtered
 * noise for thuds and splashes and sine or square waves for pitched sounds. Noise generators start
 * from one fixed seed, and Render calls a voice once per sample in time order, which the voices
 * that carry state depend on.
 */
#include "platform/window/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace platform::window {

namespace {

constexpr float kTau = 6.2831853f;

// Deterministic noise, so every run sounds the same.
class Noise {
  public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 span 0 to just under 2, and the subtraction moves that
        // to -1 up to just under 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    uint32_t state_ = 12345;
};

// A voice gets t in seconds and u as the fraction of the clip played, from 0 to just under 1. Two
// seconds give 88200 samples, and the clamp cuts peaks that a high gain pushes past full scale.
SoundClip Render(float seconds, const std::function<float(float t, float u)>& voice) {
    SoundClip c;
    size_t n = static_cast<size_t>(seconds * kSampleRate);
    c.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        c.samples[i] = std::clamp(voice(t, t / seconds), -1.0f, 1.0f);
    }
    return c;
}

// A one-pole low-pass over noise: thuds and rumbles.
SoundClip FilteredNoise(float seconds, float smoothing,
                        const std::function<float(float u)>& envelope, float gain) {
    Noise noise;
    float low = 0;
    return Render(seconds, [&](float, float u) {
        // A small smoothing value follows the noise slowly, which leaves a deeper but much quieter
        // sound. That is why the earthquake pairs 0.01 with gain 9 while the splash pairs 0.5 with
        // 0.6.
        low += (noise.Next() - low) * smoothing;
        return low * envelope(u) * gain;
    });
}

float Square(float phase) {
    // fmod keeps the sign of its input, so a negative phase would stay at 1 instead of
    // alternating.
    return std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f;
}

SoundClip Music() {
    // Eight bars of a sneaky minor walk: bass on the beat, a plucked tune on top.
    const float bass[] = {110.0f, 110.0f, 130.8f, 123.5f, 98.0f, 98.0f, 103.8f, 123.5f};
    const float tune[] = {440, 523.3f, 493.9f, 440,    392,    440, 329.6f, 0,
                          440, 523.3f, 587.3f, 523.3f, 493.9f, 392, 415.3f, 0};
    const float beat = 0.25f;  // seconds per eighth note, 120 bpm
    // This comes to 8 seconds, or 32 eighths: the bass line runs once at four eighths per note and
    // the 16-step tune twice, so both patterns end together.
    float length = 8 * 8 * beat * 0.5f;
    return Render(length, [&](float t, float) {
        int eighth = static_cast<int>(t / beat);
        float inNote = std::fmod(t, beat);
        float b = bass[(eighth / 4) % 8];
        // The wave runs on the clip's time, while the decay restarts at every eighth, so a held
        // bass note is struck four times.
        float bassVoice = std::sin(kTau * b * t) * std::exp(-inNote * 6) * 0.35f;
        float n = tune[eighth % 16];
        // A zero in the tune is a rest.
        float tuneVoice = n > 0 ? Square(n * t) * std::exp(-inNote * 10) * 0.08f : 0.0f;
        return bassVoice + tuneVoice;
    });
}

}  // namespace

SoundBank::SoundBank() {
    clips_["footstep"] = FilteredNoise(
        0.14f, 0.08f, [](float u) { return std::exp(-u * 8); }, 2.5f);
    clips_["door_close"] = FilteredNoise(
        0.35f, 0.03f, [](float u) { return std::exp(-u * 7); }, 5.0f);
    clips_["earthquake"] = FilteredNoise(
        2.0f, 0.01f, [](float u) { return 0.8f + 0.2f * std::sin(u * kTau * 3); }, 9.0f);
    // The second factor ramps up from zero within the first few hundredths, so the splash swells
    // in instead of starting with a click.
    clips_["splash"] = FilteredNoise(
        0.6f, 0.5f, [](float u) { return std::exp(-u * 5) * (1 - std::exp(-u * 60)); }, 0.6f);
    clips_["throw"] = FilteredNoise(
        0.3f, 0.25f, [](float u) { return std::sin(u * 3.14159f); }, 0.7f);
    clips_["door_open"] = Render(0.7f, [](float t, float u) {
        float pitch = 180 + 120 * u;  // a creak that rises as the door swings
        // The phase is pitch times t with pitch itself rising, so the heard frequency climbs from
        // 180 to about 420 Hz. The 23 Hz term shakes it into a rasp.
        float rasp = Square(pitch * t + 0.3f * std::sin(kTau * 23 * t));
        return rasp * 0.12f * std::sin(u * 3.14159f);
    });
    clips_["pickup"] = Render(0.16f, [](float t, float u) {
        float f = u < 0.5f ? 660.0f : 990.0f;
        return std::sin(kTau * f * t) * 0.35f * (1 - u);
    });
    clips_["alarm"] = Render(1.0f, [](float t, float) {
        float f = std::fmod(t, 0.5f) < 0.25f ? 880.0f : 660.0f;
        return Square(f * t) * 0.18f;
    });
    // The lambda is called on the spot: its Noise is captured by reference and needs to live only
    // until Render returns.
    clips_["tv"] = [] {
        Noise noise;
        return Render(1.0f, [&](float t, float) {
            return noise.Next() * 0.06f + std::sin(kTau * 50 * t) * 0.05f +
                   std::sin(kTau * 15734 * t) * 0.01f;
        });
    }();
    clips_["sneeze"] = [] {
        Noise noise;
        return Render(1.1f, [&](float t, float) {
            // A voiced breath that rises ("ah... ah..."), then a burst of noise ("choo").
            if (t < 0.75f) {
                float f = 200 + 160 * t;
                return (Square(f * t) * 0.05f + std::sin(kTau * f * t) * 0.1f) * (t / 0.75f);
            }
            // The decay counts from 0.75 s, so the burst starts at full level just where the voice
            // stops.
            return noise.Next() * 0.45f * std::exp(-(t - 0.75f) * 11);
        });
    }();
    clips_["caught"] = Render(1.1f, [](float t, float u) {
        // Falls one and a half octaves, from 520 to about 184 Hz.
        float f = 520 * std::pow(0.5f, u * 1.5f);  // a falling sting
        return (Square(f * t) * 0.12f + std::sin(kTau * f * 0.5f * t) * 0.2f) * (1 - u);
    });
    clips_["checkpoint"] = Render(0.45f, [](float t, float) {
        // Two bright notes, the second a fifth above: something reached.
        float f = t < 0.12f ? 784.0f : 1174.7f;
        // Time within the note restarts at the change, so the second note gets a fresh attack.
        float inNote = t < 0.12f ? t : t - 0.12f;
        return (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t)) * 0.25f *
               std::exp(-inNote * 9);
    });
    clips_["click"] =
        Render(0.02f, [](float t, float u) { return std::sin(kTau * 2000 * t) * 0.4f * (1 - u); });
    clips_["music"] = Music();
}

// An unknown name gives null. The map is not changed after construction, so a returned pointer
// stays good as long as the bank lives.
const SoundClip* SoundBank::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace platform::window
