/*
 * Checks what happens when the player uses the fixed things in the room: the alarm, the drawer,
 * the doors and the television switch. The tests go to an object by its name, act through the
 * pick-up key or the drawer's button, and then read animators, sounds, messages, the log and the
 * state of hands and controller. Several outcomes depend on what was taken before, so the order of
 * the Take calls is part of each case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerRoom.h"
#include "flow/HintsManager.h"
#include "player/Door.h"

using namespace platform;

namespace {

// The whole line must match, not just its beginning.
bool Logged(World& world, const std::string& line) {
    const auto& lines = world.log().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(PlayerRoom, the_fire_alarm_sounds_once_and_then_is_an_untagged_object) {
    AudioSource& siren = *Obj("FireAlaram").GetComponent<AudioSource>();
    Take("FireAlaram");
    EXPECT_EQ(siren.playCount, 1);
    EXPECT_TRUE(Obj("FireAlaram").CompareTag("Untagged"));
    // Once the tag is gone, the next frame hides the button, and the key press after it finds
    // nothing to act on.
    Frames(1);
    EXPECT_FALSE(Active("PickUpButton"));
    Tap(Key::F);
    EXPECT_EQ(siren.playCount, 1);
}

TEST_F(PlayerRoom, the_drawer_button_toggles_the_drawer_and_is_ignored_during_its_motion) {
    StandBefore("Drawl");
    ASSERT_TRUE(Active("DrawlBtnFunc"));
    // Looking at the drawer makes the hands remember it, and the button acts on the one
    // remembered.
    EXPECT_EQ(Hands().DrawlObj.get(), &Obj("Drawl"));
    Door& drawer = *Obj("Drawl").GetComponent<Door>();
    // Kept as the reference for both distances below: more than 0.3 from it counts as open, less
    // than 0.05 as closed again.
    Vec3 closed = Obj("Drawl").localPosition();

    ASSERT_TRUE(Obj("DrawlBtnFunc").GetComponent<Button>()->Press());
    EXPECT_FALSE(Active("DrawlBtnFunc"));
    EXPECT_TRUE(drawer.isOpen);
    Frames(5);
    ASSERT_TRUE(Active("DrawlBtnFunc"));  // shown again while the drawer is looked at
    Obj("DrawlBtnFunc").GetComponent<Button>()->Press();
    EXPECT_TRUE(drawer.isOpen);  // dropped: the drawer is still opening
    Seconds(1);
    EXPECT_GT(glm::length(Obj("Drawl").localPosition() - closed), 0.3f);

    Obj("DrawlBtnFunc").GetComponent<Button>()->Press();
    EXPECT_FALSE(drawer.isOpen);
    Seconds(1);
    EXPECT_LT(glm::length(Obj("Drawl").localPosition() - closed), 0.05f);
}

TEST_F(PlayerRoom, a_drawer_press_with_no_drawer_remembered_is_ignored) {
    // The button is shown by hand, without a look at a drawer, so DrawlObj is empty when the
    // function runs. The function must cope with that and still hide the button.
    Hands().DrawlBtn->SetActive(true);
    Hands().DrawlBtnFunc();
    EXPECT_FALSE(Active("DrawlBtnFunc"));
    EXPECT_FALSE(Hands().DrawlObj);
    EXPECT_FALSE(Obj("Drawl").GetComponent<Door>()->isOpen);
}

TEST_F(PlayerRoom, looking_from_an_item_to_a_drawer_can_leave_both_buttons_shown) {
    // The item's button is left over from this first look; turning to the drawer does not take it
    // away.
    StandBefore("Apple");
    StandBefore("Drawl");
    EXPECT_TRUE(Active("PickUpButton"));
    EXPECT_TRUE(Active("DrawlBtnFunc"));
}

TEST_F(PlayerRoom, the_key_door_before_any_item_asks_for_the_key) {
    // Nothing has been taken yet, and this case has a message of its own, separate from the one
    // for a wrong key.
    Take("DoorWithKey");
    EXPECT_TRUE(Active("PickKeyMsg"));
    EXPECT_FALSE(Obj("DoorWithKey").GetComponent<Animator>()->GetBool("OpenDoor"));
}

TEST_F(PlayerRoom, the_key_door_uses_up_a_wrong_item) {
    Take("Apple");
    Seconds(1);
    Take("DoorWithKey");
    EXPECT_TRUE(Logged(world, "Wrong Key"));
    EXPECT_TRUE(Active("WrongKeyMsg"));
    EXPECT_FALSE(Active("HandApple"));
    EXPECT_FALSE(Active("ThrowButton"));
    EXPECT_TRUE(Controller().NoItemPose);
    EXPECT_TRUE(Controller().ApplePose);  // left beside it; the empty pose wins
    // The hands still count as full although the apple and the throw button are gone.
    EXPECT_TRUE(Hands().HasObjectInHand);
    EXPECT_FALSE(Obj("DoorWithKey").GetComponent<Animator>()->GetBool("OpenDoor"));
}

TEST_F(PlayerRoom, the_white_key_opens_the_key_door) {
    // Switched on by hand, so that finding it off afterwards proves the door did it.
    Obj("DoorWithKey").GetComponent<OutlineHighlight>()->SetEnabled(true);
    Take("StoreKeyWhite");
    Seconds(1);
    Take("DoorWithKey");
    EXPECT_TRUE(Logged(world, "Level 1 right key"));
    EXPECT_TRUE(Obj("DoorWithKey").GetComponent<Animator>()->GetBool("OpenDoor"));
    EXPECT_EQ(Obj("DoorWithKey").GetComponent<AudioSource>()->playCount, 1);
    EXPECT_FALSE(Obj("DoorWithKey").GetComponent<OutlineHighlight>()->enabled());
    EXPECT_FALSE(Active("HandStoreKeyWhite"));
    // Unlike after a wrong item, the throw button stays although the key's model is hidden.
    EXPECT_TRUE(Active("ThrowButton"));
    EXPECT_TRUE(Controller().NoItemPose);
    // The flag stays: the door would open again for whatever is held.
    EXPECT_TRUE(HandsBool("IsWhiteKeyinHand"));
}

// A door by its tag, the animator parameter it sets, and whether using it takes the held model out
// of sight.
struct DoorCase {
    const char* tag;
    const char* parameter;
    bool hidesHeldModel;
};

class AnimatedFixture : public PlayerRoom, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(AnimatedFixture, plays_its_sound_and_sets_its_animation_and_the_empty_pose) {
    const DoorCase& c = GetParam();
    // Something has to be in the hand, or a door that hides the held model could not be told from
    // one that leaves it.
    Take("Plates");
    Seconds(1);
    Take(c.tag);
    SceneObject& fixture = Obj(c.tag);
    EXPECT_TRUE(fixture.GetComponent<Animator>()->GetBool(c.parameter)) << c.tag;
    EXPECT_EQ(Active("HandPlates"), !c.hidesHeldModel) << c.tag;
    EXPECT_TRUE(Controller().NoItemPose) << c.tag;
    // Again at an open door: its sound once more, nothing else.
    int plays = fixture.GetComponent<AudioSource>()->playCount;
    Frames(1);  // the key lets go before it goes down again
    Tap(Key::F);
    EXPECT_EQ(fixture.GetComponent<AudioSource>()->playCount, plays + 1) << c.tag;
}

INSTANTIATE_TEST_SUITE_P(Fixture, AnimatedFixture,
                         ::testing::Values(DoorCase{"SimpleDoor", "OpenDoor", true},
                                           DoorCase{"StoreRoomDoor", "OpenDoor", false},
                                           DoorCase{"LowerDoor", "OpenDoor", false}));

TEST_F(PlayerRoom, the_switch_stops_the_television_and_switches_off) {
    AudioSource& tv = *Obj("TVSound").GetComponent<AudioSource>();
    // The television must be playing beforehand, or its silence below would prove nothing.
    ASSERT_TRUE(tv.isPlaying);
    Take("Switch");
    EXPECT_FALSE(tv.isPlaying);
    EXPECT_TRUE(Obj("Switch").GetComponent<Animator>()->GetBool("SwitchOff"));
    EXPECT_FALSE(Active("PickUpButton"));
    // The throw button appears even though no item was taken in this test.
    EXPECT_TRUE(Active("ThrowButton"));
}

}  // namespace
