#pragma once

#include <string>

#include "platform/World.h"

namespace platform {

// A sound player on an object. The clip is named; the mixer synthesises clips by name. In a
// headless run nothing is heard, but the state (playing, what was played last) is observable.
class AudioSource : public Behaviour<AudioSource> {
  public:
    static constexpr const char* kClassName = "AudioSource";
    static void Describe(ClassBuilder<AudioSource>& c) {
        c.Field("clip", &AudioSource::clip);
        c.Field("volume", &AudioSource::volume);
        c.Field("loop", &AudioSource::loop);
        c.Field("isPlaying", &AudioSource::isPlaying);
        c.Field("playCount", &AudioSource::playCount);
        c.Op("Play", &AudioSource::Play);
        c.Op("Stop", &AudioSource::Stop);
    }
    std::string clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = false;
    bool isPlaying = false;
    bool isMusic = false;  // obeys the music setting instead of the sound setting
    int playCount = 0;     // plays and one-shots so far
    std::string lastOneShot;
    int oneShotCount = 0;  // the mixer starts one voice per new one-shot

    void Play() {
        isPlaying = true;
        ++playCount;
    }
    void PlayOneShot(const std::string& oneShotClip, float scale = 1) {
        (void)scale;
        lastOneShot = oneShotClip;
        ++oneShotCount;
        ++playCount;
    }
    void Stop() { isPlaying = false; }
    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { isPlaying = false; }
};

}  // namespace platform
