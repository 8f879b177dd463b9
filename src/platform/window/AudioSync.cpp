/*
 * Keeps one Track per active audio source and drives the mixer's voices from it. Each Update marks
 * the tracks unseen, visits the active sources to work out their gain and hand them to Follow,
 * then stops and drops the tracks nobody visited. Follow compares the source's running counters
 * with those stored last time to tell what has started since.
 */
#include "platform/window/AudioSync.h"

#include <algorithm>

#include "platform/UserSettings.h"

namespace platform::window {

namespace {

constexpr int kMaxShotsPerFrame = 4;      // a burst of one-shots in one frame is one sound anyway
constexpr float kFullVolumeDistance = 3;  // metres

}  // namespace

float DistanceGain(float metres) {
    if (metres <= kFullVolumeDistance) return 1.0f;
    // Half volume at 6 metres; the floor of 0.05 is reached at 60.
    return std::max(kFullVolumeDistance / metres, 0.05f);
}

const SoundClip* AudioSync::Clip(World& world, const std::string& name) {
    if (name.empty()) return nullptr;
    const SoundClip* c = bank_.Find(name);
    // The insert succeeds once per name, so a missing clip is logged once and not every frame.
    if (!c && reportedMissing_.insert(name).second)
        world.log().Write("sound: no clip named \"" + name + "\"");
    return c;
}

void AudioSync::Update(World& world, const Vec3& listener) {
    mixer_.SetPaused(world.audioPaused);
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        // Tracks are keyed by address, so one whose source is gone must leave before the lookup
        // below, where a new source might have the same address.
        if (!it->second.source) {
            mixer_.Stop(it->second.voice);
            it = tracks_.erase(it);
        } else {
            (it++)->second.seen = false;
        }
    }
    // "Sound" and "Music" read 1 when the player switched them off.
    bool soundOff = world.prefs().GetInt("Sound", 0) == 1;
    bool musicOff = world.prefs().GetInt("Music", 0) == 1;
    float master = ReadSettingScale(world.prefs(), setting::kMasterVolume);
    float musicVolume = master * ReadSettingScale(world.prefs(), setting::kMusicVolume);
    float effectsVolume = master * ReadSettingScale(world.prefs(), setting::kEffectsVolume);
    for (AudioSource* s : world.FindComponents<AudioSource>()) {
        if (!s->isActiveAndEnabled()) continue;
        auto [it, added] = tracks_.try_emplace(s);
        Track& t = it->second;
        if (added) t.source = Ref<AudioSource>(s);
        t.seen = true;
        bool off = s->isMusic ? musicOff : soundOff;
        float gain = off ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f);
        gain *= s->isMusic ? musicVolume : effectsVolume;
        if (!s->isMusic) gain *= DistanceGain(glm::length(s->object().position() - listener));
        Follow(world, *s, t, gain);
    }
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (!it->second.seen) {
            mixer_.Stop(it->second.voice);
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioSync::Follow(World& world, AudioSource& s, Track& t, float gain) {
    int newShots = std::max(0, s.oneShotCount - t.oneShotCount);
    // One-shots are taken to raise playCount as well: a rise of 3 with 2 new shots leaves one real
    // play.
    int newPlays = std::max(0, (s.playCount - t.playCount) - newShots);
    // A fresh track starts a source that was already playing when first seen.
    bool restart = newPlays > 0 || (t.fresh && s.isPlaying);
    bool keepLooping = s.isPlaying && s.loop && !mixer_.Playing(t.voice);
    if (!s.isPlaying) {
        mixer_.Stop(t.voice);
        t.voice = 0;
    } else if (restart || keepLooping) {
        mixer_.Stop(t.voice);
        t.voice = mixer_.Start(Clip(world, s.clip), gain, s.loop);
    }
    mixer_.SetGain(t.voice, gain);
    for (int i = 0; i < std::min(newShots, kMaxShotsPerFrame); ++i) {
        mixer_.Start(Clip(world, s.lastOneShot.empty() ? s.clip : s.lastOneShot), gain, false);
    }
    // Counters catch up fully, so of ten shots in one frame four sound and six are dropped, not
    // postponed.
    t.playCount = s.playCount;
    t.oneShotCount = s.oneShotCount;
    t.fresh = false;
}

}  // namespace platform::window
