/*
 * Moves the player through the test room's save points and checks what a point shows, plays,
 * counts and switches off. Every test opens the room at its own level first, then sets positions
 * and runs frames so that the triggers fire. Two parameterised suites repeat a walk over several
 * levels: one for the sound, one for the counter held by the level's scenario object.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerRoom.h"
#include "levels/Level16.h"
#include "levels/Level17.h"
#include "levels/Level18_CutScene1.h"
#include "levels/Level21.h"
#include "levels/Level22.h"
#include "levels/Level8.h"
#include "player/CheckPoint.h"

using namespace platform;

namespace {

// The test room's chain of five save points, at a level of the test's choosing.
struct SavePointRoom : PlayerRoom {
    // Left empty so that nothing is opened here; a test calls Open with its level before it
    // touches the player or a point.
    void SetUp() override {}

    // Steps the player onto the save point's floor, as far as the triggers can tell.
    void Enter(const std::string& point) {
        // The new position has to reach physics before the frames run, or the triggers would still
        // be tested against the old place.
        Player().SetPosition(Obj(point).position());
        Physics::SyncTransforms(world);
        Frames(2);
    }
    void StepOut() {
        Player().SetPosition(Vec3(0, 0, -6));
        Physics::SyncTransforms(world);
        Frames(2);
    }
    int Sounds(const std::string& point) {
        return Obj(point).GetComponent<AudioSource>()->playCount;
    }
    // The level's scenario, switched off: only its instance and its counter take part.
    template <class Scenario>
    Scenario& AddScenario() {
        auto& scenario = world.CreateObject("Scenario").AddComponent<Scenario>();
        scenario.SetEnabled(false);
        return scenario;
    }
    bool Logged(const std::string& line) {
        const auto& lines = world.log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct ChainCase {
    int level;
    int soundsPerPoint;
};

class WalkingTheChain : public SavePointRoom, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(WalkingTheChain, each_point_shows_the_next_and_goes_out_0_8_s_after_it_is_reached) {
    Open(GetParam().level);
    EXPECT_TRUE(Active("CheckPoint1"));
    EXPECT_FALSE(Active("CheckPoint2"));
    for (int i = 1; i <= 5; ++i) {
        std::string point = "CheckPoint" + std::to_string(i);
        // On the fifth pass this names CheckPoint6, which the room does not have; hence the i < 5
        // guard below and the check after the loop.
        std::string next = "CheckPoint" + std::to_string(i + 1);
        Enter(point);
        EXPECT_EQ(Sounds(point), GetParam().soundsPerPoint) << point;
        if (i < 5) {
            EXPECT_TRUE(Active(next)) << next;
        }
        // The two waits bracket the 0.8 s delay: the point is still active after 0.7 s and gone
        // after 0.85 s, both counted on top of Enter's two frames.
        Seconds(0.7f);
        EXPECT_TRUE(Active(point)) << point;
        Seconds(0.15f);
        EXPECT_FALSE(Active(point)) << point;
    }
    EXPECT_FALSE(Exists("CheckPoint6"));
}

// The last level's save points are silent; every other level hears them.
INSTANTIATE_TEST_SUITE_P(SoundOrSilence, WalkingTheChain,
                         ::testing::Values(ChainCase{1, 1}, ChainCase{8, 1}, ChainCase{25, 0}));

struct CounterCase {
    int level;
    // Adds the level's scenario and returns its counter by reference; a plain function pointer
    // lets one table cover different scenario types.
    int& (*add)(SavePointRoom&);
};

template <class Scenario>
int& CounterOf(SavePointRoom& room) {
    return room.AddScenario<Scenario>().num;
}

class CountingLevel : public SavePointRoom, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CountingLevel, a_point_entered_twice_before_it_goes_out_counts_twice) {
    Open(GetParam().level);
    // Kept as a reference, so the later checks read the scenario's current value.
    int& num = GetParam().add(*this);
    Enter("CheckPoint1");
    EXPECT_EQ(num, 1);
    StepOut();
    Enter("CheckPoint1");
    EXPECT_EQ(num, 2);
    EXPECT_EQ(Sounds("CheckPoint1"), 2);
    Seconds(1);
    EXPECT_FALSE(Active("CheckPoint1"));
    // Two entries at the first point and one at each of the other four give 2 + 4 = 6.
    for (const char* point : {"CheckPoint2", "CheckPoint3", "CheckPoint4", "CheckPoint5"}) {
        Enter(point);
        StepOut();
    }
    EXPECT_EQ(num, 6);
}

INSTANTIATE_TEST_SUITE_P(EveryCountingLevel, CountingLevel,
                         ::testing::Values(CounterCase{8, &CounterOf<Level8>},
                                           CounterCase{16, &CounterOf<Level16>},
                                           CounterCase{17, &CounterOf<Level17>},
                                           CounterCase{18, &CounterOf<Level18_CutScene1>},
                                           CounterCase{21, &CounterOf<Level21>},
                                           CounterCase{22, &CounterOf<Level22>}));

TEST_F(SavePointRoom, only_the_player_sets_a_point_off) {
    Open(8);
    Level8& scenario = AddScenario<Level8>();
    // Visitors are not removed between passes, so the checks after the loop cover all three tags
    // at once.
    for (const char* tag : {"Enemy", "Apple", "Untagged"}) {
        SceneObject& visitor = world.CreateObject(std::string("Visitor") + tag);
        visitor.SetTag(tag);
        visitor.SetPosition(Obj("CheckPoint1").position() + Vec3(0, 1, 0));
        visitor.AddComponent<SphereCollider>().radius = 0.3f;
        visitor.AddComponent<Rigidbody>().useGravity = false;
        Frames(3);
    }
    // Longer than the 0.8 s delay, so a point set off by mistake would have gone out by now.
    Seconds(1);
    EXPECT_EQ(scenario.num, 0);
    EXPECT_EQ(Sounds("CheckPoint1"), 0);
    EXPECT_TRUE(Active("CheckPoint1"));
    EXPECT_FALSE(Active("CheckPoint2"));
}

TEST_F(SavePointRoom, a_counting_level_played_without_its_scenario_still_leads_on) {
    Open(17);
    Enter("CheckPoint1");
    EXPECT_EQ(Sounds("CheckPoint1"), 1);
    EXPECT_TRUE(Active("CheckPoint2"));
}

TEST_F(SavePointRoom, a_point_without_a_sound_says_so_and_does_the_rest) {
    Open(1);
    SceneObject& mute = world.CreateObject("MutePoint");
    mute.SetPosition(Vec3(-6, 0, -12));
    auto& volume = mute.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = Vec3(0, 1, 0);
    volume.size = Vec3(1.2f, 2, 1.2f);
    // CheckPoint2 is still inactive at this moment, so finding it active later shows that the new
    // point led on.
    mute.AddComponent<CheckPoint>().NextCheckPoint = Obj("CheckPoint2");
    Enter("MutePoint");
    EXPECT_TRUE(Logged("CheckPoint MutePoint: no sound to play"));
    EXPECT_TRUE(Active("CheckPoint2"));
    Seconds(1);
    EXPECT_FALSE(Active("MutePoint"));
}

}  // namespace
