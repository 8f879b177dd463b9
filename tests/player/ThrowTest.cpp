/*
 * Checks how a held item leaves the hand: thrown with the T key, dropped by a second pick-up, or
 * kept because no throw is possible. Hold takes an item and resets the player's place and view,
 * ThrowAndFindCopy keeps the key down until an active copy appears, and FirstVelocity waits for
 * the push to show. The model in the hand goes inactive while a copy with a Thrown name flies off,
 * so the tests look at both.
 */
#include <gtest/gtest.h>

#include "PlayerRoom.h"
#include "player/Firing.h"
#include "player/ThrowEventCall.h"

using namespace platform;

namespace {

struct ThrowRoom : PlayerRoom {
    // Holds `tag`'s item, standing at the centre and looking north along the room.
    void Hold(const std::string& tag) {
        Take(tag);
        Seconds(1);
        // Position, turn and pitch are fixed after the pick-up, so the aim and the release point
        // do not depend on where Take left the player.
        Player().SetPosition(Vec3(0, 0, 0));
        Player().SetRotation(Euler(0, 0, 0));
        SetField(Controller(), "rotationX", 0.0f);
        Physics::SyncTransforms(world);
        Frames(1);
    }
    // Holds the throw key until the throw clip lets the item go.
    SceneObject* ThrowAndFindCopy(const std::string& copyName, int maxFrames = 60) {
        world.input().SetKey(Key::T, true);
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            // Looks for active objects, so the inactive template of the same name is not taken for
            // the copy.
            SceneObject* copy = world.FindActive(copyName);
            if (copy) {
                world.input().SetKey(Key::T, false);
                return copy;
            }
        }
        world.input().SetKey(Key::T, false);
        return nullptr;
    }
    // The copy's velocity once the force has acted on it.
    Vec3 FirstVelocity(SceneObject& copy) {
        auto& body = *copy.GetComponent<Rigidbody>();
        // Gives up after five frames, so a copy that is never pushed comes back with a speed near
        // zero and fails the caller's check.
        for (int i = 0; i < 5 && glm::length(body.velocity()) < 1e-3f; ++i) Frames(1);
        return body.velocity();
    }
    Vec3 ReleasePoint() { return Obj("ThrowPoint").position(); }
};

TEST_F(ThrowRoom, a_throw_pushes_a_copy_from_the_hand_towards_what_the_camera_looks_at) {
    Hold("Apple");
    Vec3 release = ReleasePoint();
    Vec3 aim(0, 1.6f, 15 - 0.1f);  // the north wall, straight ahead of the eyes
    SceneObject* copy = ThrowAndFindCopy("ThrownApple");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
    Vec3 v = FirstVelocity(*copy);
    // A dot product of 0.98 allows about 11 degrees between the flight and the line from the hand
    // to the aim point.
    EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(aim - release)), 0.98f);
    EXPECT_GT(glm::length(v), 5.0f);

    EXPECT_FALSE(Active("HandApple"));
    EXPECT_FALSE(Active("ThrowButton"));
    EXPECT_TRUE(Controller().NoItemPose);
    EXPECT_FALSE(Controller().HandObjectThrow);
    EXPECT_FALSE(Hands().HasObjectInHand);
    EXPECT_FALSE(Obj("HandApple").GetComponent<ThrowEventCall>()->isSimpleThrow);
}

TEST_F(ThrowRoom, the_repeating_throw_clip_does_not_mark_the_emptied_hand) {
    Hold("Apple");
    ASSERT_NE(ThrowAndFindCopy("ThrownApple"), nullptr);
    // Diagonal movement skips the idle part, so the throw clip keeps playing.
    world.input().SetAxis(Axis::Vertical, 0.3f);
    world.input().SetAxis(Axis::Horizontal, 0.3f);
    Frames(90);
    EXPECT_TRUE(Param("ThrowObjects"));
    EXPECT_FALSE(Obj("HandApple").GetComponent<ThrowEventCall>()->isSimpleThrow);
}

TEST_F(ThrowRoom, a_hit_behind_the_release_point_pushes_the_copy_backwards) {
    Hold("Apple");
    // A thin pane between the eyes and the hand's release point.
    SceneObject& pane = world.CreateObject("Pane");
    // The pane stands at z 0.45 and the hand releases beyond z 0.5, so the line from the release
    // point to the hit runs towards negative z and the copy flies back.
    pane.SetPosition(Vec3(0, 1.6f, 0.45f));
    pane.SetLocalScale(Vec3(2, 2, 0.02f));
    pane.AddComponent<BoxCollider>();
    Physics::SyncTransforms(world);
    Vec3 release = ReleasePoint();
    ASSERT_GT(release.z, 0.5f);
    SceneObject* copy = ThrowAndFindCopy("ThrownApple");
    ASSERT_NE(copy, nullptr);
    Vec3 v = FirstVelocity(*copy);
    EXPECT_LT(v.z, -1.0f);
}

TEST_F(ThrowRoom, a_throw_waits_while_the_camera_looks_at_nothing) {
    Hold("Apple");
    SetField(Controller(), "rotationX", -45.0f);  // over the walls, into the open sky
    // Forty frames with the key down give no copy, and the helper then lets the key go. The mark
    // stays set, so the throw completes one frame after the view is level again, with no new key
    // press.
    EXPECT_EQ(ThrowAndFindCopy("ThrownApple", 40), nullptr);
    EXPECT_TRUE(Obj("HandApple").GetComponent<ThrowEventCall>()->isSimpleThrow);
    EXPECT_TRUE(Active("HandApple"));
    SetField(Controller(), "rotationX", 0.0f);
    Frames(1);
    EXPECT_NE(world.FindActive("ThrownApple"), nullptr);
    EXPECT_FALSE(Active("HandApple"));
}

struct DropCase {
    bool templateGravity;
};

class Drop : public ThrowRoom, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, a_second_pick_up_drops_the_first_item_which_falls) {
    SceneObject& thrownApple = Obj("ThrownApple");
    // Both settings are tried on the template because a dropped copy must fall either way, while a
    // thrown one keeps the template's setting.
    thrownApple.GetComponent<Rigidbody>()->useGravity = GetParam().templateGravity;
    Take("Apple");
    Seconds(1);
    Take("CocaCola");
    // The old model is active, so it drops on the next frame.
    Frames(1);
    SceneObject* copy = world.FindActive("ThrownApple");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->useGravity);
    EXPECT_FALSE(Active("HandApple"));
    EXPECT_TRUE(Hands().HasObjectInHand);
    EXPECT_FALSE(Controller().HandObjectThrow);
    float startY = copy->position().y;
    Seconds(1);
    EXPECT_LT(copy->position().y, startY - 0.2f);
    // The new item arrives as usual.
    EXPECT_TRUE(Active("HandCocaCola"));
    EXPECT_TRUE(Controller().HandObjectThrow);
}

INSTANTIATE_TEST_SUITE_P(Throw, Drop, ::testing::Values(DropCase{true}, DropCase{false}));

TEST_F(ThrowRoom, a_thrown_copy_keeps_the_gravity_setting_of_its_template) {
    Obj("ThrownApple").GetComponent<Rigidbody>()->useGravity = false;
    Hold("Apple");
    SceneObject* copy = ThrowAndFindCopy("ThrownApple");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->useGravity);
}

TEST_F(ThrowRoom, a_thrown_gun_is_disarmed_and_the_fire_button_stays) {
    Hold("BubbleGun");
    // The reference stays usable after the throw because the hand model is switched off, not
    // destroyed.
    Firing& gun = *Obj("HandBubbleGun").GetComponent<Firing>();
    ASSERT_TRUE(gun.isGunInHand);
    ASSERT_NE(ThrowAndFindCopy("ThrownBubbleGun"), nullptr);
    EXPECT_FALSE(gun.isGunInHand);
    EXPECT_FALSE(Active("HandBubbleGun"));
    EXPECT_TRUE(Active("FireButton"));
}

TEST_F(ThrowRoom, the_napkin_alone_cannot_be_thrown) {
    Hold("Napkin");
    world.input().SetKey(Key::T, true);
    Frames(40);
    EXPECT_FALSE(Param("ThrowObjects"));
    EXPECT_TRUE(Active("HandNapkin"));
}

TEST_F(ThrowRoom, the_throw_button_emits_the_throw_key) {
    Hold("Apple");
    // No key is set here: the button alone has to start the throw clip within one frame.
    Obj("ThrowButton").GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_TRUE(Param("ThrowObjects"));
}

}  // namespace
