/*
 * Tests the way from a scene's audio sources to the samples that are heard. SoundFixture holds a
 * world with a door and a music source: Play and Stop act on the sources, AudioSync turns their
 * state into mixer voices once a frame, and mixing a block gives the loudness and moves the voices
 * on. A change to a source is therefore not heard until the next Frame. The SoundBankTest cases
 * use no mixer and check the clips against the scenes' names and the clip table.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/window/AudioSync.h"

#include <set>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "player/Door.h"
#include "support/GamePlayWorld.h"

using namespace platform;
using namespace platform::window;

namespace {

struct SoundFixture : SceneFixture {
    SoundBank bank;
    Mixer mixer;
    // Built from the two members above it. Members are initialised in the order they are declared,
    // so bank and mixer must stay before it.
    AudioSync sync{bank, mixer};
    AudioSource* door = nullptr;
    AudioSource* music = nullptr;
    SceneObject* doorObject = nullptr;

    void SetUp() override {
        Build([&](World& w) {
            doorObject = &w.CreateObject("Door");
            door = &doorObject->AddComponent<AudioSource>();
            door->clip = "door_open";
            SceneObject& m = w.CreateObject("Music");
            music = &m.AddComponent<AudioSource>();
            music->clip = "music";
            music->isMusic = true;
            music->loop = true;
        });
    }
    // The world steps first and the sync runs after it, so a Play, Stop or setting made before
    // this call has reached the mixer when it returns. The listener stands at the origin.
    void Frame() {
        world.Step(kFrame);
        sync.Update(world, Vec3(0));
    }
    // Listening is not free of effect: mixing plays the voices on by that many frames, so two
    // calls in a row hear different moments. The buffer holds two channels, 512 floats for 256
    // frames.
    float Loudest(int frames = 256) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        mixer.Mix(out.data(), frames, 2);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

}  // namespace

TEST(SoundBankTest, every_clip_the_scenes_name_is_there_and_not_silent) {
    SoundBank bank;
    for (const char* name :
         {"footstep",   "door_open", "door_close", "pickup", "alarm", "tv",         "earthquake",
          "throw",      "splash",    "caught",     "click",  "music", "checkpoint", "steps",
          "fire_alarm", "sneeze",    "shout",      "chase",  "spray", "bubble"}) {
        const SoundClip* c = bank.Find(name);
        ASSERT_NE(c, nullptr) << name;
        float peak = 0;
        for (float s : c->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.01f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}

// Every clip a scene names, on a source or as a door's sounds, is one the mixer can play: a
// missing one would play nothing, with only a line in the log to say so.
TEST(SoundBankTest, every_clip_a_scene_names_is_in_the_bank) {
    SoundBank bank;
    std::vector<std::pair<std::string, int>> scenes = {{"MainMenu", 1}, {"TestRoom", 1}};
    for (int level = 1; level <= content::kLevelCount; ++level)
        scenes.push_back({"GamePlay", level});
    for (const auto& [scene, level] : scenes) {
        World world(testsupport::QuietWorld());
        content::RegisterScenes(world);
        world.prefs().SetInt("level", level);
        content::CreateRunServices(world);
        world.LoadSceneNow(scene);
        std::set<std::string> named;
        for (AudioSource* s : world.FindComponents<AudioSource>(true)) named.insert(s->clip);
        for (Door* d : world.FindComponents<Door>(true))
            named.insert({d->OpenSound, d->CloseSound});
        named.erase("");
        for (const std::string& clip : named)
            EXPECT_NE(bank.Find(clip), nullptr) << scene << " " << level << " names " << clip;
    }
}

// A headless run knows how long a sound plays from the clip table alone; the window must play
// each clip for exactly that long.
TEST(SoundBankTest, every_clip_lasts_as_long_as_the_clip_table_says) {
    SoundBank bank;
    for (const auto& [name, clip] : bank.clips()) {
        float seconds = ClipSeconds(name);
        EXPECT_GT(seconds, 0) << name << " is not in the clip table";
        // The product is cut down to a whole number of samples, and the bank must arrive at
        // exactly the same one: half a second at 44100 samples a second is 22050.
        EXPECT_EQ(clip.samples.size(), static_cast<size_t>(seconds * kSampleRate)) << name;
    }
}

TEST_F(SoundFixture, play_starts_a_voice_stop_ends_it_and_a_loop_keeps_going) {
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    door->Play();
    music->Play();
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 2u);
    EXPECT_GT(Loudest(), 0);
    door->Stop();
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 1u);
    std::vector<float> block(44100 * 2 * 10);
    mixer.Mix(block.data(), 44100 * 10, 2);  // ten seconds: longer than the music's loop
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(SoundFixture, a_clip_that_ends_is_not_started_again_until_played_again) {
    door->Play();
    Frame();
    std::vector<float> block(44100 * 2);
    // One second is longer than the door's clip, so its voice ends here. The Frame that follows
    // must not take the source, which nobody stopped, for one newly played.
    mixer.Mix(block.data(), 44100, 2);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    door->Play();
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(SoundFixture, each_one_shot_of_a_frame_starts_its_own_voice) {
    door->PlayOneShot("footstep");
    door->PlayOneShot("footstep");
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 2u);
    // A second frame with no new request must add no voices: a one-shot is handed over once, not
    // on every update.
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 2u);
}

TEST_F(SoundFixture, the_players_switches_silence_sound_and_music_separately) {
    door->Play();
    music->Play();
    world.prefs().SetInt("Sound", 1);
    Frame();
    // With the door stopped, whatever is heard next is the music, which shows that the Sound
    // switch has left it alone.
    door->Stop();
    Frame();
    EXPECT_GT(Loudest(), 0);  // the music still plays
    world.prefs().SetInt("Music", 1);
    Frame();
    EXPECT_EQ(Loudest(), 0);
    world.prefs().SetInt("Music", 2);
    Frame();
    EXPECT_GT(Loudest(), 0);
}

TEST_F(SoundFixture, the_global_pause_silences_everything_and_resumes_where_it_was) {
    music->Play();
    world.audioPaused = true;
    Frame();
    EXPECT_EQ(Loudest(), 0);
    // A paused voice is silent but kept, so after the pause the music is heard again without
    // another Play.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    world.audioPaused = false;
    Frame();
    EXPECT_GT(Loudest(), 0);
}

TEST_F(SoundFixture, a_source_that_goes_away_stops_and_an_unknown_clip_is_reported_once) {
    music->Play();
    door->clip = "no_such_sound";
    door->Play();
    Frame();
    // Asks for the missing clip a second time, in a later frame, so that the single report below
    // means the repeat was held back.
    door->Play();
    Frame();
    int reports = 0;
    for (auto& line : world.log().Lines())
        reports += line == "sound: no clip named \"no_such_sound\"";
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    world.Destroy(*world.Find("Music"));
    Frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(SoundFixture, far_sounds_are_quieter_than_near_ones) {
    EXPECT_EQ(DistanceGain(1), 1);
    EXPECT_LT(DistanceGain(30), DistanceGain(10));
    EXPECT_GT(DistanceGain(1000), 0);
}

TEST_F(SoundFixture, the_volume_settings_turn_music_and_effects_down_each_under_the_master) {
    struct Case {
        int master, music, effects;
        float musicGain, effectsGain;
    };
    // Each gain is the master's share times the source's own: a master of 50 with effects at 40
    // gives 0.5 * 0.4 = 0.2, while music at 100 stays at 0.5.
    const Case cases[] = {{100, 100, 100, 1, 1},
                          {50, 100, 100, 0.5f, 0.5f},
                          {100, 20, 100, 0.2f, 1},
                          {50, 100, 40, 0.5f, 0.2f},
                          {0, 100, 100, 0, 0}};
    // The same opening moment of each clip, at full volume, to compare with.
    auto peakOf = [&](AudioSource* source) {
        // Both sources are stopped and a frame is run so that their voices end; the Play after it
        // then starts the clip from its beginning, alone. Without this the peaks would come from
        // different moments, or from two sounds added together, and could not be compared by a
        // simple factor.
        door->Stop();
        music->Stop();
        Frame();
        source->Play();
        Frame();
        return Loudest();
    };
    float musicFull = peakOf(music), effectsFull = peakOf(door);
    ASSERT_GT(musicFull, 0);
    ASSERT_GT(effectsFull, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " " << c.music << " " << c.effects);
        world.prefs().SetInt("masterVolume", c.master);
        world.prefs().SetInt("musicVolume", c.music);
        world.prefs().SetInt("effectsVolume", c.effects);
        EXPECT_NEAR(peakOf(music), musicFull * c.musicGain, 1e-4f);
        EXPECT_NEAR(peakOf(door), effectsFull * c.effectsGain, 1e-4f);
    }
}
