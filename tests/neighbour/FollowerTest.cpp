/*
 * Tests two small per-frame movers in worlds stepped by hand: a character who follows the player
 * and a wheel that spins. Speeds are given per frame at 60 frames a second and scaled by the real
 * frame length, so equal time spans at 60 and 30 must give equal movement. The follower is judged
 * by its position, three animator flags and two counters; once a cue from CheckKid has taken
 * effect, a follower left behind waves instead of running. Place has to run before the first
 * frame, as it hands the follower its player and its character.
 */
#include <gtest/gtest.h>

#include "neighbour/PlayerFollower.h"
#include "neighbour/WheelMover.h"
#include "platform/Scene.h"

using namespace platform;

namespace {

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

// A player standing at the origin and a child `start` metres away who follows them.
struct Follow : ::testing::Test {
    World world{Quiet()};
    SceneObject& player = world.CreateObject("Player");
    SceneObject& kid = world.CreateObject("Kid");
    Animator& animator = kid.AddComponent<Animator>();
    PlayerFollower& follower = kid.AddComponent<PlayerFollower>();

    void Place(float start, float allow, float speed) {
        kid.SetPosition(Vec3(start, 0, 0));
        follower.ThePlayer = player;
        follower.TheNpc = kid;
        follower.AllowDistance = allow;
        follower.FollowSpeed = speed;
    }
    void Frames(int n, float frame = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Step(frame);
    }
    float Distance() { return glm::distance(kid.position(), player.position()); }
    // "run", "idle", "bye" as three letters: R, I, B when set, '-' when not.
    std::string Shows() {
        std::string s;
        s += animator.GetBool("run") ? 'R' : '-';
        s += animator.GetBool("idle") ? 'I' : '-';
        s += animator.GetBool("bye") ? 'B' : '-';
        return s;
    }
    int Published(const char* field) {
        return std::get<int>(PlayerFollower::StaticInfo().Field(field)->get(follower));
    }
};

TEST_F(Follow, a_follower_exactly_at_the_allowed_distance_stands_idle) {
    Place(1.5f, 1.5f, 0.1f);
    Frames(10);
    EXPECT_EQ(kid.position(), Vec3(1.5f, 0, 0));
    EXPECT_EQ(follower.currentfollow_Speed, 0);
    EXPECT_EQ(Shows(), "-I-");
    EXPECT_EQ(PlayerFollower::instance, &follower);
}

TEST_F(Follow, a_farther_follower_runs_its_step_per_frame_at_60_and_the_same_per_second_at_30) {
    Place(5, 1, 0.05f);
    Frames(1);
    EXPECT_NEAR(Distance(), 5 - 0.05f, 1e-5f);
    EXPECT_EQ(follower.currentfollow_Speed, 0.05f);
    EXPECT_EQ(Shows(), "R--");
    // It turns to face the player as it goes.
    EXPECT_NEAR(glm::dot(kid.forward(), Vec3(-1, 0, 0)), 1, 1e-5f);
    // 60 frames in all at 0.05 m make 3 m, leaving 2.
    Frames(59);
    EXPECT_NEAR(Distance(), 5 - 3.0f, 1e-4f);
    // At 30 frames a second each step is twice as long; it stops once within 1 m.
    Frames(5, 1.0f / 30);
    EXPECT_NEAR(Distance(), 1.5f, 1e-4f);
    Frames(30, 1.0f / 30);
    // Five more steps of 0.1 m reach 1 m; if rounding leaves it just above, one more goes to 0.9,
    // hence the lower limit of 0.89.
    EXPECT_LE(Distance(), 1.0f + 1e-4f);
    EXPECT_GT(Distance(), 0.89f);
    EXPECT_EQ(Shows(), "-I-");
}

TEST_F(Follow, a_step_longer_than_what_is_left_lands_exactly_on_the_player) {
    player.SetPosition(Vec3(0.3f, 0, 0.2f));
    Place(2, 0.5f, 10);
    // About 1.71 m are left against a step of 10, and the allowed distance of 0.5 does not hold it
    // back from the end point.
    Frames(1);
    EXPECT_EQ(kid.position(), player.position());
}

TEST_F(Follow, a_follower_stands_still_while_time_stands_still) {
    Place(5, 1, 0.05f);
    Frames(1);
    world.SetTimeScale(0);
    Vec3 before = kid.position();
    Frames(30);
    EXPECT_EQ(kid.position(), before);
}

TEST_F(Follow, after_the_cue_a_follower_left_behind_waves_goodbye_and_stays) {
    Place(0.5f, 1, 0.05f);
    Frames(1);
    follower.CheckKid();
    EXPECT_EQ(follower.AllowDistance, 0.7f);
    // The cue narrows the distance at once, but numm still stands at 0 after 60 frames and has
    // moved by frame 121, about two seconds in.
    Frames(60);
    EXPECT_EQ(Published("numm"), 0);
    EXPECT_EQ(Shows(), "-I-");
    Frames(61);
    EXPECT_EQ(Published("numm"), 1);

    player.SetPosition(Vec3(-3, 0, 0));
    Vec3 before = kid.position();
    Frames(30);
    EXPECT_EQ(kid.position(), before);
    EXPECT_EQ(Shows(), "--B");
    // The speed is still set, so it is the cue that holds the kid, not a speed of zero.
    EXPECT_EQ(follower.currentfollow_Speed, 0.05f);
    // Coming back close enough ends the wave: it is a goodbye only while apart.
    player.SetPosition(before + Vec3(0.5f, 0, 0));
    Frames(1);
    EXPECT_EQ(Shows(), "-I-");
}

TEST_F(Follow, a_third_cue_changes_nothing) {
    Place(3, 1, 0.05f);
    follower.CheckKid();
    follower.CheckKid();
    // Both cues were given before a frame ran; 150 frames, or 2.5 seconds, are enough for both to
    // arrive.
    Frames(150);
    EXPECT_EQ(Published("num"), 2);
    EXPECT_EQ(Published("numm"), 2);
    // A value CheckKid does not set itself, so another narrowing to 0.7 would show.
    follower.AllowDistance = 4;
    follower.CheckKid();
    Frames(150);
    EXPECT_EQ(Published("num"), 3);
    EXPECT_EQ(Published("numm"), 2);
    EXPECT_EQ(follower.AllowDistance, 4);
}

TEST(Follower, one_whose_character_has_no_animator_says_so_and_still_follows) {
    World world(Quiet());
    SceneObject& player = world.CreateObject("Player");
    SceneObject& kid = world.CreateObject("Kid");
    kid.SetPosition(Vec3(3, 0, 0));
    auto& follower = kid.AddComponent<PlayerFollower>();
    follower.ThePlayer = player;
    follower.TheNpc = kid;
    follower.AllowDistance = 1;
    follower.FollowSpeed = 0.1f;
    world.Step(1.0f / 60);
    ASSERT_EQ(world.log().Lines().size(), 1u);
    EXPECT_EQ(world.log().Lines()[0],
              "PlayerFollower on Kid: \"Kid\" has no animator to show it walking");
    EXPECT_NEAR(kid.position().x, 2.9f, 1e-5f);
}

// A wheel turning about all three of its axes, in the order X, Y, Z within one frame.
TEST(Wheel, turns_about_x_then_y_then_z_by_its_speed_per_frame_at_60) {
    World world(Quiet());
    SceneObject& wheel = world.CreateObject("Wheel");
    auto& mover = wheel.AddComponent<WheelMover>();
    mover.X = mover.Y = mover.Z = true;
    mover.turnSpeed = 10;
    mover.direction = -1;
    world.Step(1.0f / 60);
    // Speed 10 times direction -1 is -10 degrees per axis. Multiplying on the right turns about
    // the wheel's own axis as the turns before have left it.
    Quat turn = glm::angleAxis(glm::radians(-10.0f), Vec3(1, 0, 0)) *
                glm::angleAxis(glm::radians(-10.0f), Vec3(0, 1, 0)) *
                glm::angleAxis(glm::radians(-10.0f), Vec3(0, 0, 1));
    // q and -q are the same rotation, so only the size of the dot product counts: 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(wheel.localRotation(), turn)), 1, 1e-6f);

    // Half the frames at half the rate turn it as far about a single axis.
    mover.X = mover.Z = false;
    Quat start = wheel.localRotation();
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    Quat at60 = wheel.localRotation();
    wheel.SetLocalRotation(start);
    // 15 steps of 20 degrees against 30 of 10: 300 either way, from the same start.
    for (int i = 0; i < 15; ++i) world.Step(1.0f / 30);
    EXPECT_NEAR(std::abs(glm::dot(wheel.localRotation(), at60)), 1, 1e-5f);
    // Takes the start off the left, leaving only the turn about the wheel's own y axis.
    Quat turned = glm::inverse(start) * at60;
    EXPECT_NEAR(std::abs(glm::dot(turned, glm::angleAxis(glm::radians(-300.0f), Vec3(0, 1, 0)))), 1,
                1e-5f);
}

}  // namespace
