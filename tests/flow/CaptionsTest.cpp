#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/Captions.h"
#include "platform/Scene.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

// A listener's camera, a few sources of sound around it, and the captions' band.
struct CaptionRoom : ::testing::Test {
    World world{Quiet()};
    Captions* captions = nullptr;
    SceneObject* listener = nullptr;
    SceneObject* box = nullptr;

    static WorldConfig Quiet() {
        WorldConfig c = testsupport::QuietWorld();
        testsupport::WithEnglishTables(c);
        return c;
    }
    void SetUp() override {
        world.RegisterScene("Room", [&](World& w) {
            listener = &w.CreateObject("Eyes");
            listener->AddComponent<Camera>();
            listener->SetRotation(Euler(0, 30, 0));
            SceneObject& canvas = w.CreateObject("Canvas");
            PlaceRect(canvas, Vec2(0, 0), 0, 0, 1280, 720, Color(0));
            box = &w.CreateObject("Captions", &canvas);
            PlaceRect(*box, Vec2(0.5f, 1), 0, -16, 760, 42, Color(0, 0, 0, 0.8f));
            SceneObject& line = w.CreateObject("CaptionText", box);
            PlaceRect(line, Vec2(0.5f, 0.5f), 0, 0, 740, 34, Color(0));
            auto& c = canvas.AddComponent<Captions>();
            c.sounds = {{"tv", "caption.tv", true, 20},
                        {"door_open", "caption.door-open", true, 20},
                        {"steps", "caption.steps", true, 8},
                        {"earthquake", "caption.earthquake", false, 200}};
            c.box = *box;
            c.text = Ref<TextLabel>(&line.AddComponent<TextLabel>());
            box->SetActive(false);
            captions = &c;
        });
        world.LoadSceneNow("Room");
        world.prefs().SetInt("captions", 1);
    }
    // A source of `clip` at `metres` along the listener's own forward and right.
    AudioSource& Source(const std::string& clip, float forward, float right, bool loop = true) {
        SceneObject& o = world.CreateObject(clip + "Source");
        o.SetPosition(listener->position() + listener->forward() * forward +
                      listener->right() * right);
        auto& s = o.AddComponent<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    std::vector<std::string> Lines() { return captions->lines(); }
};

}  // namespace

TEST_F(CaptionRoom, a_sound_shows_its_line_with_the_side_it_comes_from) {
    struct Case {
        float forward, right;
        const char* line;
    };
    const Case cases[] = {
        {5, 0, "The television is on  (ahead)"},
        {3, 3.5f, "The television is on  \xC2\xBB"},
        {0.5f, -4, "\xC2\xAB  The television is on"},
        {-5, 1, "The television is on  (behind)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        AudioSource& tv = Source("tv", c.forward, c.right);
        tv.Play();
        Frames(1);
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
        EXPECT_TRUE(box->activeSelf());
        world.Destroy(tv.object());  // gone at the end of the next frame
        Frames(2);
        EXPECT_TRUE(Lines().empty());
        EXPECT_FALSE(box->activeSelf());
    }
    // A sound from everywhere names no side.
    Source("earthquake", 2, 2, false).Play();
    Frames(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"The house shakes and rumbles"});
}

TEST_F(CaptionRoom, the_line_goes_with_the_sound) {
    AudioSource& door = Source("door_open", 3, 0, false);
    door.PlayOneShot("door_open");
    Frames(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"A door creaks open  (ahead)"});
    Frames(static_cast<int>(ClipSeconds("door_open") / kFrame) + 1);
    EXPECT_TRUE(Lines().empty()) << "the door's creak is over";
    // A loop lasts until it is stopped, or its source is switched off.
    AudioSource& tv = Source("tv", 3, 0);
    tv.Play();
    Frames(120);
    EXPECT_EQ(Lines().size(), 1u);
    tv.Stop();
    Frames(1);
    EXPECT_TRUE(Lines().empty());
    tv.Play();
    Frames(1);
    tv.object().SetActive(false);
    Frames(1);
    EXPECT_TRUE(Lines().empty());
    // Heard from too far off, his steps say nothing; coming near, they do.
    AudioSource& steps = Source("steps", 12, 0);
    steps.Play();
    Frames(1);
    EXPECT_TRUE(Lines().empty());
    steps.object().SetPosition(listener->position() + listener->forward() * 6.0f);
    Frames(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Heavy footsteps close by  (ahead)"});
    // Paused, nothing is heard and nothing is said.
    world.audioPaused = true;
    Frames(1);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(CaptionRoom, the_newest_lines_stand_at_the_foot_and_the_setting_off_shows_none) {
    Source("tv", 4, 0).Play();
    Frames(2);
    Source("steps", 4, 0).Play();
    Frames(2);
    Source("door_open", 4, 0).PlayOneShot("door_open");
    Frames(2);
    Source("earthquake", 4, 0, false).Play();
    Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Heavy footsteps close by  (ahead)",
                                                 "A door creaks open  (ahead)",
                                                 "The house shakes and rumbles"}));
    EXPECT_EQ(captions->text->text,
              "Heavy footsteps close by  (ahead)\nA door creaks open  (ahead)\nThe house shakes "
              "and rumbles");
    world.prefs().SetInt("captions", 0);
    Frames(1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(box->activeSelf());
}

// With the captions off nothing asks what is sounding, and a long evening of play still holds
// only the sources that may be heard now, not every one that was ever played.
TEST_F(CaptionRoom, with_the_captions_off_the_sources_that_went_or_fell_silent_are_let_go) {
    world.prefs().SetInt("captions", 0);
    for (int i = 0; i < 300; ++i) {
        AudioSource& gone = Source("door_open", 2, 0, false);
        gone.Play();
        Frames(1);
        world.Destroy(gone.object());
        Source("steps", 3, 0, false).Play();  // a short sound, over long before the next
        Frames(60);
    }
    AudioSource& tv = Source("tv", 4, 1);
    tv.Play();
    Frames(1);
    EXPECT_LE(world.System<PlayedSounds>().held(), 2u);

    world.prefs().SetInt("captions", 1);
    Frames(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"The television is on  (ahead)"});
}
