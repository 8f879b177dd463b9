#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"
#include "platform/look/SoundClips.h"

namespace platform {

class AudioSource;

// The sources that have been played and may still be sounding, so that what listens for
// sounds (the captions) looks at those few rather than at every source in the scene. A source
// joins when it plays and is let go once it has fallen silent.
class PlayedSounds : public WorldSystem {
  public:
    explicit PlayedSounds(World&) {}
    void Note(AudioSource& source);
    // The sources that are sounding now; the silent and the destroyed are dropped on the way.
    const std::vector<Ref<AudioSource>>& Sounding();
    // How many sources are held, sounding or not yet let go.
    size_t held() const { return sources_.size(); }

  private:
    std::vector<Ref<AudioSource>> sources_;
};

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
        c.Field("lastOneShot", &AudioSource::lastOneShot);
        c.Field("oneShotCount", &AudioSource::oneShotCount);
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
        playedAt_ = world().time().time;
        world().System<PlayedSounds>().Note(*this);
    }
    void PlayOneShot(const std::string& oneShotClip, float scale = 1) {
        (void)scale;
        lastOneShot = oneShotClip;
        ++oneShotCount;
        ++playCount;
        oneShotAt_ = world().time().time;
        world().System<PlayedSounds>().Note(*this);
    }
    // What is heard from this source now, if anything: its clip while it plays (a clip that
    // does not loop ends after its length), else the last one-shot until that has run out.
    // Empty when it is silent or switched off.
    std::string_view Sounding() const {
        if (!isActiveAndEnabled()) return {};
        double now = world().time().time;
        if (isPlaying && (loop || now < playedAt_ + ClipSeconds(clip))) return clip;
        const std::string& shot = lastOneShot.empty() ? clip : lastOneShot;
        if (oneShotCount > 0 && now < oneShotAt_ + ClipSeconds(shot)) return shot;
        return {};
    }
    // Since when the sound Sounding names has been heard, in game seconds.
    double soundingSince() const {
        return isPlaying && (loop || world().time().time < playedAt_ + ClipSeconds(clip))
                   ? playedAt_
                   : oneShotAt_;
    }
    void Stop() { isPlaying = false; }
    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { isPlaying = false; }

  private:
    double playedAt_ = 0, oneShotAt_ = 0;  // game seconds
};

inline void PlayedSounds::Note(AudioSource& source) {
    // Nothing may ask for the sounding ones (the captions are off by default), so the silent
    // and the destroyed are let go here too, or every scene's sources would be held for good.
    std::erase_if(sources_, [&source](const Ref<AudioSource>& s) {
        return !s.get() || (s.get() != &source && s.get()->Sounding().empty());
    });
    for (const Ref<AudioSource>& s : sources_) {
        if (s.get() == &source) return;
    }
    sources_.emplace_back(&source);
}

inline const std::vector<Ref<AudioSource>>& PlayedSounds::Sounding() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) {
        return !s.get() || s.get()->Sounding().empty();
    });
    return sources_;
}

}  // namespace platform
