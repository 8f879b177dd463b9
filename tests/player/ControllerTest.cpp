/*
 * Checks the player's movement, look, jump and hand animation in the room that PlayerRoom builds.
 * The tests set axes and keys on the world's input, let frames pass, and then read the player's
 * transform, the controller's fields or the parameters of the hands' animator. Axes and keys set
 * through SetAxis and SetKey stay until they are changed, so later steps of a test build on
 * earlier ones. Tests that measure motion first let the player settle on the floor.
 */
#include <gtest/gtest.h>

#include "PlayerRoom.h"

using namespace platform;

namespace {

// One row of stick and run key input with the ground speed it should give.
struct SpeedCase {
    float vertical;
    float horizontal;
    bool run;
    float speed;  // metres per second expected on the ground
};

class ControllerSpeed : public PlayerRoom, public ::testing::WithParamInterface<SpeedCase> {};

// The player faces +z from the centre; the east half of the room is open floor.
TEST_P(ControllerSpeed, moves_at_its_walking_or_running_speed) {
    const SpeedCase& c = GetParam();
    Player().SetRotation(Euler(0, 90, 0));  // facing +x, into the open
    Frames(30);                             // settle on the floor
    world.input().SetAxis(Axis::Vertical, c.vertical);
    world.input().SetAxis(Axis::Horizontal, c.horizontal);
    world.input().SetKey(Key::LeftShift, c.run);
    // The start is taken after the settling frames, so the drop to the floor and the turn do not
    // count as movement.
    Vec3 start = Player().position();
    Frames(30);
    Vec3 moved = Player().position() - start;
    // Thirty frames are half a second: at 7.5 m/s the player covers 3.75 m, give or take 0.375.
    // Height is left out of the length.
    EXPECT_NEAR(glm::length(Vec2(moved.x, moved.z)), c.speed * 0.5f, 0.05f * c.speed);
}

// The third row shows that the stick scales the speed, 0.5 * 7.5 = 3.75. The last shows that a
// sidestep is as fast as walking ahead; its direction does not matter to the length.
INSTANTIATE_TEST_SUITE_P(Controller, ControllerSpeed,
                         ::testing::Values(SpeedCase{1, 0, false, 7.5f},
                                           SpeedCase{1, 0, true, 11.5f},
                                           SpeedCase{0.5f, 0, false, 3.75f},
                                           SpeedCase{0, -1, false, 7.5f}));

TEST_F(PlayerRoom, standing_still_the_player_rests_on_the_floor) {
    Frames(60);
    EXPECT_TRUE(Player().GetComponent<CharacterController>()->isGrounded());
    EXPECT_NEAR(Player().position().y, 0, 0.05);
}

TEST_F(PlayerRoom, a_held_space_jumps_to_the_height_of_its_speed_and_again_on_landing) {
    Frames(30);
    world.input().SetKey(Key::Space, true);
    float top = 0;
    int takeOffs = 0;
    bool wasUp = false;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        float y = Player().position().y;
        top = std::max(top, y);
        bool up = y > 0.1f;
        // Only the change from low to high counts, so a jump that stays above 0.1 m for many
        // frames is one take-off.
        if (up && !wasUp) ++takeOffs;
        wasUp = up;
    }
    // v^2 / 2g with 8 m/s and 20 m/s^2; one jump lasts 0.8 s, so 2.5 s hold three.
    EXPECT_NEAR(top, 1.6f, 0.15f);
    // Two take-offs already prove that the held key jumps again without being let go.
    EXPECT_GE(takeOffs, 2);
}

TEST_F(PlayerRoom, without_can_move_the_stick_look_and_jump_are_ignored_but_gravity_is_not) {
    Frames(30);
    Controller().canMove = false;
    // The lift gives gravity something to do: at 20 m/s^2 a fall of 2 m takes about 0.45 s, well
    // within the 60 frames below.
    Player().SetPosition(Vec3(0, 2, 0));
    Physics::SyncTransforms(world);
    world.input().SetAxis(Axis::Vertical, 1);
    world.input().SetAxis(Axis::MouseX, 1);
    world.input().SetAxis(Axis::MouseY, 1);
    world.input().SetKey(Key::Space, true);
    // Taken before any frame has seen the mouse axes, so a turn by even one frame would show.
    Quat facing = Player().rotation();
    Frames(60);
    Vec3 at = Player().position();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.z, 0, 1e-3);
    EXPECT_NEAR(at.y, 0, 0.05);  // fell back down
    EXPECT_EQ(Player().rotation(), facing);
    EXPECT_TRUE(Param("Idle"));
}

TEST_F(PlayerRoom, pitch_stays_within_its_limit_and_yaw_turns_per_frame) {
    // The sign is reversed: a negative mouse axis raises rotationX. The second run has to cross
    // the whole range from 45 to -45 within its ten frames.
    world.input().SetAxis(Axis::MouseY, -10);
    Frames(10);
    EXPECT_FLOAT_EQ(std::get<float>(Field(Controller(), "rotationX")), 45);
    world.input().SetAxis(Axis::MouseY, 10);
    Frames(10);
    EXPECT_FLOAT_EQ(std::get<float>(Field(Controller(), "rotationX")), -45);
    world.input().SetAxis(Axis::MouseY, 0);
    // Per frame, not per second: 10 frames of 0.5 at 2 degrees each turn 10 degrees.
    world.input().SetAxis(Axis::MouseX, 0.5f);
    // The pitch is still at -45 here. The angle between the two forward vectors equals the yaw
    // only because the pitch does not tilt the player object itself.
    Vec3 before = Player().forward();
    Frames(10);
    float turned = glm::degrees(std::acos(glm::dot(before, Player().forward())));
    EXPECT_NEAR(turned, 10, 0.01);
}

// A pose flag with the animator parameters it should drive while standing, walking and running.
struct PoseCase {
    const char* flag;  // the pose flag set alone
    const char* idle;
    const char* walk;
    const char* run;
};

class HandParameters : public PlayerRoom, public ::testing::WithParamInterface<PoseCase> {
  protected:
    void Pose(const char* flag) {
        // All six flags are written each time, so the one set before is cleared and exactly one
        // remains. The comparison goes through std::string because comparing the bare pointers
        // would not compare the text.
        for (const char* f :
             {"NoItemPose", "ApplePose", "FryPanPose", "GunPose", "TorchPose", "OilSprayPose"}) {
            SetField(Controller(), f, std::string(f) == flag);
        }
    }
};

TEST_P(HandParameters, follow_the_pose_for_idle_walking_and_running) {
    const PoseCase& c = GetParam();
    Pose(c.flag);
    Frames(1);
    EXPECT_TRUE(Param(c.idle));
    world.input().SetAxis(Axis::Vertical, 1);
    Frames(1);
    // Straight ahead runs the idle part first; the moving part has the last word.
    EXPECT_TRUE(Param(c.walk));
    EXPECT_FALSE(Param(c.idle));
    // The forward axis is still held from above, so the added key turns walking into running.
    world.input().SetKey(Key::LeftShift, true);
    Frames(1);
    EXPECT_TRUE(Param(c.run));
    EXPECT_FALSE(Param(c.walk));
}

// The parameter names follow no common pattern, for example TorchWalk beside OilCanPoseWalking, so
// they are spelled out in full.
INSTANTIATE_TEST_SUITE_P(
    Controller, HandParameters,
    ::testing::Values(
        PoseCase{"NoItemPose", "Idle", "Walk", "Run"},
        PoseCase{"ApplePose", "ApplePoseIdle", "ApplePoseWalk", "ApplePoseRunning"},
        PoseCase{"GunPose", "BubbleGunPoseIdle", "BubbleGunPoseWalk", "BubbleGunPoseRunning"},
        PoseCase{"FryPanPose", "FryPanPoseIdle", "FryPanPoseWalk", "FryPanPoseRunning"},
        PoseCase{"TorchPose", "TorchIdle", "TorchWalk", "TorchRunning"},
        PoseCase{"OilSprayPose", "OilCanPoseIdle", "OilCanPoseWalking", "OilCanPoseRunning"}));

TEST_F(PlayerRoom, no_item_pose_wins_over_an_item_flag_left_beside_it) {
    // Both flags are set at once, and the parameters show which of them is asked first.
    Controller().ApplePose = true;
    Controller().NoItemPose = true;
    Frames(1);
    EXPECT_TRUE(Param("Idle"));
    EXPECT_FALSE(Param("ApplePoseIdle"));
}

TEST_F(PlayerRoom, with_no_pose_flag_the_locomotion_leaves_the_hands_as_they_are) {
    // This frame runs with NoItemPose still set and leaves Idle true. With the flag gone, Idle and
    // the Walk set by hand both stay true, which a running locomotion would not allow.
    Frames(1);
    Controller().NoItemPose = false;
    HandsAnimator().SetBool("Walk", true);
    world.input().SetAxis(Axis::Vertical, 1);
    Frames(3);
    EXPECT_TRUE(Param("Walk"));
    EXPECT_TRUE(Param("Idle"));
}

TEST_F(PlayerRoom, gestures_are_cleared_by_an_idle_frame_but_survive_diagonal_movement) {
    world.input().SetAxis(Axis::Vertical, 1);
    // With both axes in use the idle part, which clears the gestures, does not run.
    world.input().SetAxis(Axis::Horizontal, 1);
    Tap(Key::O);
    Frames(5);
    EXPECT_TRUE(Param("ComeCallOneHand"));
    // The forward axis stays at 1. Moving straight ahead passes through the idle part, so one such
    // frame is enough to clear the gesture.
    world.input().SetAxis(Axis::Horizontal, 0);
    Frames(1);
    EXPECT_FALSE(Param("ComeCallOneHand"));
    Tap(Key::I);
    EXPECT_TRUE(Param("ThumbDown"));
    Frames(1);
    EXPECT_FALSE(Param("ThumbDown"));
}

TEST_F(PlayerRoom, the_throw_key_acts_only_while_the_item_may_be_thrown) {
    // The key stays down for the whole test. The throw further below therefore answers a key that
    // is already held, once the flags allow it.
    world.input().SetKey(Key::T, true);
    Frames(2);
    EXPECT_FALSE(Param("ThrowObjects"));
    Controller().NoItemPose = false;
    Controller().ApplePose = true;
    Controller().HandObjectThrow = true;
    // Set although the pose is the apple's, to show that a throw clears this flag too.
    Controller().isFryPanInHand = true;
    Frames(1);
    EXPECT_TRUE(Param("ThrowObjects"));
    EXPECT_FALSE(Param("ApplePoseIdle"));
    EXPECT_FALSE(Controller().isFryPanInHand);
}

TEST_F(PlayerRoom, the_fry_pan_hits_on_the_frame_fire_goes_down) {
    // FryPanPose is not set here; isFryPanInHand alone brings both the hit and, a frame later, the
    // return to the idle pose.
    Controller().isFryPanInHand = true;
    Tap(Key::Fire1);
    EXPECT_TRUE(Param("FryPanPoseHitting"));
    EXPECT_FALSE(Param("FryPanPoseIdle"));
    Frames(1);
    EXPECT_FALSE(Param("FryPanPoseHitting"));
    EXPECT_TRUE(Param("FryPanPoseIdle"));
}

}  // namespace
