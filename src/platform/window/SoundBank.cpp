#include "platform/window/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/look/SoundClips.h"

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

// Two footfalls a second, heel then toe: someone walking.
SoundClip Steps(float seconds) {
    SoundClip step = FilteredNoise(
        ClipSeconds("footstep"), 0.08f, [](float u) { return std::exp(-u * 8); }, 2.5f);
    SoundClip c;
    c.samples.assign(static_cast<size_t>(seconds * kSampleRate), 0.0f);
    for (float at : {0.0f, seconds * 0.5f}) {
        size_t from = static_cast<size_t>(at * kSampleRate);
        for (size_t i = 0; i < step.samples.size() && from + i < c.samples.size(); ++i)
            c.samples[from + i] += step.samples[i];
    }
    return c;
}

SoundClip Music(float length) {
    // Eight bars of a sneaky minor walk: bass on the beat, a plucked tune on top.
    const float bass[] = {110.0f, 110.0f, 130.8f, 123.5f, 98.0f, 98.0f, 103.8f, 123.5f};
    const float tune[] = {440, 523.3f, 493.9f, 440,    392,    440, 329.6f, 0,
                          440, 523.3f, 587.3f, 523.3f, 493.9f, 392, 415.3f, 0};
    const float beat = 0.25f;  // seconds per eighth note, 120 bpm: 64 of them in eight seconds
    return Render(length, [&](float t, float) {
        int eighth = static_cast<int>(t / beat);
        float inNote = std::fmod(t, beat);
        float b = bass[(eighth / 4) % 8];
        float bassVoice = std::sin(kTau * b * t) * std::exp(-inNote * 6) * 0.35f;
        float n = tune[eighth % 16];
        float tuneVoice = n > 0 ? Square(n * t) * std::exp(-inNote * 10) * 0.08f : 0.0f;
        return bassVoice + tuneVoice;
    });
}

}  // namespace

// Each clip is made at the length the clip table gives it (platform/look/SoundClips), so what a
// headless run reckons as playing is what a window plays.
SoundBank::SoundBank() {
    auto length = [](const char* name) { return ClipSeconds(name); };
    clips_["footstep"] = FilteredNoise(
        length("footstep"), 0.08f, [](float u) { return std::exp(-u * 8); }, 2.5f);
    clips_["steps"] = Steps(length("steps"));
    clips_["door_close"] = FilteredNoise(
        length("door_close"), 0.03f, [](float u) { return std::exp(-u * 7); }, 5.0f);
    clips_["earthquake"] = FilteredNoise(
        length("earthquake"), 0.01f, [](float u) { return 0.8f + 0.2f * std::sin(u * kTau * 3); },
        9.0f);
    clips_["splash"] = FilteredNoise(
        length("splash"), 0.5f, [](float u) { return std::exp(-u * 5) * (1 - std::exp(-u * 60)); },
        0.6f);
    clips_["throw"] = FilteredNoise(
        length("throw"), 0.25f, [](float u) { return std::sin(u * 3.14159f); }, 0.7f);
    // A steady hiss that loops without a seam: the water gun spraying.
    clips_["spray"] = FilteredNoise(
        length("spray"), 0.6f, [](float) { return 1.0f; }, 0.25f);
    clips_["door_open"] = Render(length("door_open"), [](float t, float u) {
        float pitch = 180 + 120 * u;  // a creak that rises as the door swings
        float rasp = Square(pitch * t + 0.3f * std::sin(kTau * 23 * t));
        return rasp * 0.12f * std::sin(u * 3.14159f);
    });
    clips_["pickup"] = Render(length("pickup"), [](float t, float u) {
        float f = u < 0.5f ? 660.0f : 990.0f;
        return std::sin(kTau * f * t) * 0.35f * (1 - u);
    });
    clips_["alarm"] = Render(length("alarm"), [](float t, float) {
        float f = std::fmod(t, 0.5f) < 0.25f ? 880.0f : 660.0f;
        return Square(f * t) * 0.18f;
    });
    // A bell struck twenty times a second.
    clips_["fire_alarm"] = Render(length("fire_alarm"), [](float t, float) {
        float strike = std::fmod(t, 0.05f);
        return (std::sin(kTau * 1800 * t) + 0.5f * std::sin(kTau * 2700 * t)) * 0.15f *
               std::exp(-strike * 40);
    });
    clips_["tv"] = [&] {
        Noise noise;
        return Render(length("tv"), [&](float t, float) {
            return noise.Next() * 0.06f + std::sin(kTau * 50 * t) * 0.05f +
                   std::sin(kTau * 15734 * t) * 0.01f;
        });
    }();
    clips_["sneeze"] = [&] {
        Noise noise;
        return Render(length("sneeze"), [&](float t, float) {
            // A voiced breath that rises ("ah... ah..."), then a burst of noise ("choo").
            if (t < 0.75f) {
                float f = 200 + 160 * t;
                return (Square(f * t) * 0.05f + std::sin(kTau * f * t) * 0.1f) * (t / 0.75f);
            }
            return noise.Next() * 0.45f * std::exp(-(t - 0.75f) * 11);
        });
    }();
    clips_["shout"] = Render(length("shout"), [](float t, float u) {
        // "Hey!": a loud voice that rises and breaks off.
        float f = 170 + 90 * std::sin(u * 3.14159f);
        float voice = Square(f * t) * 0.12f + std::sin(kTau * 2 * f * t) * 0.15f +
                      std::sin(kTau * 3 * f * t) * 0.08f;
        return voice * std::sin(u * 3.14159f);
    });
    clips_["chase"] = Render(length("chase"), [](float t, float) {
        // A quick low pulse under a shrill tremble: hurry.
        float beat = std::fmod(t, 0.25f);
        float pulse = std::sin(kTau * 70 * t) * 0.4f * std::exp(-beat * 18);
        float tremble = Square(660 * t) * 0.04f * (0.5f + 0.5f * std::sin(kTau * 12 * t));
        return pulse + tremble;
    });
    clips_["bubble"] = Render(length("bubble"), [](float t, float u) {
        // A soapy wobble that swells as the bubble grows.
        float f = 300 + 200 * u + 40 * std::sin(kTau * 9 * t);
        return std::sin(kTau * f * t) * 0.15f * (0.4f + 0.6f * u);
    });
    clips_["caught"] = Render(length("caught"), [](float t, float u) {
        float f = 520 * std::pow(0.5f, u * 1.5f);  // a falling sting
        return (Square(f * t) * 0.12f + std::sin(kTau * f * 0.5f * t) * 0.2f) * (1 - u);
    });
    // Keys on a ring: two bright clinks, the second higher.
    clips_["pickup_key"] = Render(length("pickup_key"), [](float t, float) {
        float inClink = t < 0.12f ? t : t - 0.12f;
        float f = t < 0.12f ? 2600.0f : 3400.0f;
        return (std::sin(kTau * f * t) + 0.5f * std::sin(kTau * 1.5f * f * t)) * 0.15f *
               std::exp(-inClink * 30);
    });
    // A drawer on its runners: a rough slide that swells, then a knock as it stops.
    clips_["drawer-open"] = FilteredNoise(
        length("drawer-open"), 0.12f, [](float u) { return std::sin(u * 3.14159f) * 0.8f; }, 1.6f);
    clips_["drawer-close"] = FilteredNoise(
        length("drawer-close"), 0.08f, [](float u) { return u < 0.8f ? u : 4 * (1 - u); }, 2.0f);
    clips_["checkpoint"] = Render(length("checkpoint"), [](float t, float) {
        // Two bright notes, the second a fifth above: something reached.
        float f = t < 0.12f ? 784.0f : 1174.7f;
        float inNote = t < 0.12f ? t : t - 0.12f;
        return (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t)) * 0.25f *
               std::exp(-inNote * 9);
    });
    clips_["click"] = Render(length("click"), [](float t, float u) {
        return std::sin(kTau * 2000 * t) * 0.4f * (1 - u);
    });
    clips_["music"] = Music(length("music"));
}

// An unknown name gives null. The map is not changed after construction, so a returned pointer
// stays good as long as the bank lives.
const SoundClip* SoundBank::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace platform::window
