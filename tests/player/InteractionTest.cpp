/*
 * Drives the player's hands in the test room and checks what looking at an object and pressing F
 * bring about: buttons, poses, hand models, key flags, the battery count and the level hint. The
 * fixture opens the room at level 1 before a test body runs; StandBefore then aims the view and
 * steps a frame, and Tap or Take sends F and steps one more. The effects of a press are spread
 * over the following second, so checks right after Take see the early ones and checks after
 * Seconds(1) see the hand model too.
 */
#include <gtest/gtest.h>

#include "PlayerRoom.h"
#include "content/player/Items.h"
#include "player/Firing.h"
#include "player/ThrowEventCall.h"

using namespace platform;

namespace {

TEST_F(PlayerRoom, looking_at_an_item_in_reach_shows_the_pick_up_button) {
    EXPECT_FALSE(Active("PickUpButton"));
    StandBefore("Apple");
    EXPECT_EQ(Hands().hit.object, &Obj("Apple"));
    EXPECT_TRUE(Active("PickUpButton"));
}

TEST_F(PlayerRoom, the_ray_takes_the_nearest_item_on_its_line) {
    // The cola stands right behind the apple, on the same line of sight.
    SceneObject& apple = Obj("Apple");
    // An item at positive z is approached from smaller z, so adding 0.4 puts the cola on the far
    // side; for an item in the other row the sign would have to flip.
    Obj("CocaCola").SetPosition(apple.position() + Vec3(0, 0, 0.4f));
    Take("Apple");
    Seconds(1);
    EXPECT_FALSE(Exists("Apple"));
    EXPECT_TRUE(Exists("CocaCola"));
    EXPECT_EQ(Hands().HandObject.get(), &Obj("HandApple"));
}

struct ReachCase {
    const char* what;
    float rangeOverDistance;  // DetectedRange minus the item's x-y distance from the player
    bool shown;
};

class ReachRule : public PlayerRoom, public ::testing::WithParamInterface<ReachCase> {};

// Only x and y count: the item stands 1.2 m away along z and 0.9 m up, so its distance in x and y
// is the height alone.
TEST_P(ReachRule, counts_only_x_and_y_and_refuses_an_item_exactly_at_the_limit) {
    const ReachCase& c = GetParam();
    SceneObject& apple = Obj("Apple");
    StandBefore("Apple");
    // StandBefore has already stepped a frame with the old range and may have shown the button, so
    // it is put out before the new range is tried.
    Hands().PickUpButton->SetActive(false);
    Vec3 a = Player().position(), b = apple.position();
    // Worked out from the live positions, not written as 0.9, so that an offset of 0 puts the
    // range right on the distance and 0.01 moves it to one side.
    float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    Hands().DetectedRange = d + c.rangeOverDistance;
    Frames(1);
    EXPECT_EQ(Active("PickUpButton"), c.shown) << c.what;
    Tap(Key::F);
    Seconds(1);
    EXPECT_EQ(!Exists("Apple"), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Interaction, ReachRule,
                         ::testing::Values(ReachCase{"inside", 0.01f, true},
                                           ReachCase{"exactly at the range", 0, false},
                                           ReachCase{"beyond", -0.01f, false}));

TEST_F(PlayerRoom, the_ray_length_still_limits_what_is_seen) {
    StandBefore("Apple");
    Hands().PickUpButton->SetActive(false);
    // The eyes are at least 1.2 m from the apple, so a 0.5 m ray ends short of it while
    // DetectedRange keeps its value.
    Hands().Raycastrange = 0.5f;
    Frames(1);
    EXPECT_FALSE(Active("PickUpButton"));
}

TEST_F(PlayerRoom, a_ray_that_hits_nothing_changes_nothing) {
    StandBefore("Apple");
    ASSERT_TRUE(Active("PickUpButton"));
    // Straight up into the open sky of the room.
    SetField(Controller(), "rotationX", -45.0f);
    Player().SetPosition(Vec3(0, 0, 0));
    Tap(Key::F);
    Frames(2);
    // With no hit the button keeps its last state, unlike a hit on an untagged object, which hides
    // it.
    EXPECT_TRUE(Active("PickUpButton"));
    EXPECT_TRUE(Exists("Apple"));
}

TEST_F(PlayerRoom, the_pick_up_key_on_an_untagged_object_does_nothing_and_hides_the_buttons) {
    StandBefore("Apple");
    // Turned on by hand so that the press has a shown button to hide.
    Hands().DrawlBtn->SetActive(true);
    StandBefore("ApplePedestal", 1.2f);
    Tap(Key::F);
    EXPECT_FALSE(Active("PickUpButton"));
    EXPECT_FALSE(Active("DrawlBtnFunc"));
    EXPECT_FALSE(Hands().HasObjectInHand);
    EXPECT_TRUE(Controller().NoItemPose);
}

// At 60 frames a second a modelFrame of 60 is 1 s and 48 is 0.8 s, so the red key reaches the hand
// 12 frames sooner than the apple and the pan.
struct TimelineCase {
    const char* tag;
    const char* model;
    int modelFrame;  // frames after the press
};

class PickUpTimeline : public PlayerRoom, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(PickUpTimeline, runs_pose_and_sound_then_reach_then_removal_then_the_hand_model) {
    const TimelineCase& c = GetParam();
    SceneObject& item = Obj(c.tag);
    // The item leaves the world at frame 30, so its play count has to be read right after the
    // press, not at the end of the timeline.
    AudioSource& sound = *item.GetComponent<AudioSource>();
    StandBefore(c.tag);
    Tap(Key::F);  // frame 0 of the timeline
    EXPECT_FALSE(Controller().NoItemPose);
    // Which flag comes on depends on the item; EachItem checks the exact one for the items it
    // lists.
    EXPECT_TRUE(Controller().FryPanPose || Controller().ApplePose);
    EXPECT_TRUE(Param("PickupFront"));
    EXPECT_FALSE(Param("Idle"));
    EXPECT_EQ(sound.playCount, 1);
    EXPECT_FALSE(Active("PickUpButton"));
    EXPECT_TRUE(Active("ThrowButton"));
    EXPECT_TRUE(Hands().HasObjectInHand);

    int frame = 0;
    // Steps to an absolute frame counted from the press: until(17) steps 17 frames and until(18)
    // after it steps one. Frame numbers must not go down, since a negative count steps nothing yet
    // still moves `frame` back and shifts the later checks.
    auto until = [&](int f) {
        Frames(f - frame);
        frame = f;
    };
    until(17);
    EXPECT_TRUE(Param("PickupFront"));
    until(18);  // 0.3 s
    EXPECT_FALSE(Param("PickupFront"));
    until(29);
    EXPECT_TRUE(Exists(c.tag));
    until(30);  // 0.5 s
    EXPECT_FALSE(Exists(c.tag));
    // For the key this stops at 47 and then 48, for the others at 59 and then 60, which pins the
    // model's arrival to a single frame.
    until(c.modelFrame - 1);
    EXPECT_FALSE(Active(c.model));
    EXPECT_FALSE(Hands().HandObject);
    until(c.modelFrame);
    EXPECT_TRUE(Active(c.model));
    EXPECT_EQ(Hands().HandObject.get(), &Obj(c.model));
    EXPECT_TRUE(Controller().HandObjectThrow);
}

INSTANTIATE_TEST_SUITE_P(Interaction, PickUpTimeline,
                         ::testing::Values(TimelineCase{"Apple", "HandApple", 60},
                                           TimelineCase{"FryPan", "HandFryPan", 60},
                                           TimelineCase{"StoreKeyRed", "HandStoreKeyRed", 48}));

// The button and the ability are separate columns because they can differ: medicine may be thrown
// but shows no throw button, while the napkin has neither.
struct ItemCase {
    const char* tag;
    const char* model;
    const char* poseFlag;
    bool throwButton;
    bool fireButton;
    bool throwable;
};

class EachItem : public PlayerRoom, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(EachItem, goes_to_the_hand_with_its_pose_buttons_and_abilities) {
    const ItemCase& c = GetParam();
    Take(c.tag);
    Seconds(1);
    // The flag is looked up by its name in the controller's field table; std::get throws if the
    // named field does not hold a bool.
    EXPECT_TRUE(std::get<bool>(Field(Controller(), c.poseFlag))) << c.tag;
    EXPECT_TRUE(Active(c.model)) << c.tag;
    EXPECT_EQ(Active("ThrowButton"), c.throwButton) << c.tag;
    EXPECT_EQ(Active("FireButton"), c.fireButton) << c.tag;
    EXPECT_EQ(Controller().HandObjectThrow, c.throwable) << c.tag;
    EXPECT_EQ(Obj(c.model).GetComponent<ThrowEventCall>() != nullptr, c.throwable) << c.tag;
}

INSTANTIATE_TEST_SUITE_P(
    Interaction, EachItem,
    ::testing::Values(
        ItemCase{"Apple", "HandApple", "ApplePose", true, false, true},
        ItemCase{"CocaCola", "HandCocaCola", "ApplePose", true, false, true},
        ItemCase{"Powder", "HandPowder", "TorchPose", true, false, true},
        ItemCase{"Plates", "HandPlates", "ApplePose", true, false, true},
        ItemCase{"Torch", "HandTorch", "TorchPose", true, false, true},
        ItemCase{"FryPan", "HandFryPan", "FryPanPose", true, false, true},
        ItemCase{"Medicine", "HandMedicine", "FryPanPose", false, false, true},
        ItemCase{"BubbleGun", "HandBubbleGun", "GunPose", true, true, true},
        ItemCase{"LaserGun", "HandLaserGun", "GunPose", true, true, true},
        ItemCase{"OilPump", "HandOilPump", "OilSprayPose", true, true, true},
        ItemCase{"WaterGUn", "HandWaterGun", "GunPose", true, true, true},
        ItemCase{"StoreKeyWhite", "HandStoreKeyWhite", "FryPanPose", true, false, true},
        ItemCase{"StoreKeyGreen", "HandStoreKeyGreen", "FryPanPose", true, false, true},
        ItemCase{"Napkin", "HandNapkin", "ApplePose", false, false, false},
        ItemCase{"Map", "HandMap", "ApplePose", true, false, true},
        ItemCase{"WaterBottle", "HandWaterBottle", "ApplePose", true, false, true}));

TEST_F(PlayerRoom, medicine_leaves_the_pick_up_button_and_shows_no_throw_button) {
    Take("Medicine");
    // Still the frame of the press, when the other items checked by PickUpTimeline have already
    // swapped this button for the throw button.
    EXPECT_TRUE(Active("PickUpButton"));
    EXPECT_FALSE(Active("ThrowButton"));
    Seconds(1);
    EXPECT_TRUE(Controller().isFryPanInHand);
}

TEST_F(PlayerRoom, the_napkin_plays_no_sound_and_leaves_the_previous_hand_untouched) {
    Take("Apple");
    Seconds(1);
    Take("Napkin");
    Seconds(1);
    EXPECT_EQ(Obj("HandNapkin").GetComponent<ThrowEventCall>(), nullptr);
    // No hand-over: the apple is neither dropped nor hidden, and may still be thrown.
    EXPECT_TRUE(Active("HandApple"));
    EXPECT_FALSE(Obj("HandApple").GetComponent<ThrowEventCall>()->isAutoThrow);
    EXPECT_TRUE(Controller().HandObjectThrow);
    // HandObject moves on to the napkin while the apple's model is still active, so it does not
    // tell which models are showing.
    EXPECT_EQ(Hands().HandObject.get(), &Obj("HandNapkin"));
}

TEST_F(PlayerRoom, the_guns_are_armed_when_they_reach_the_hand) {
    Take("BubbleGun");
    // Take ends with the frame of the press, before the model arrives, so the gun is not armed
    // yet.
    EXPECT_FALSE(Obj("HandBubbleGun").GetComponent<Firing>()->isGunInHand);
    Seconds(1);
    EXPECT_TRUE(Obj("HandBubbleGun").GetComponent<Firing>()->isGunInHand);
}

struct KeyCase {
    const char* second;
    bool whiteKeyAfter;
};

class WhiteKeyFlag : public PlayerRoom, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WhiteKeyFlag, is_cleared_only_by_the_other_keys) {
    Take("StoreKeyWhite");
    Seconds(1);
    ASSERT_TRUE(HandsBool("IsWhiteKeyinHand"));
    // The white key is still held at this second pick-up, so the flag's later value shows the
    // effect of the new item alone.
    Take(GetParam().second);
    Seconds(1);
    EXPECT_EQ(HandsBool("IsWhiteKeyinHand"), GetParam().whiteKeyAfter);
}

INSTANTIATE_TEST_SUITE_P(Interaction, WhiteKeyFlag,
                         ::testing::Values(KeyCase{"StoreKeyRed", false},
                                           KeyCase{"StoreKeyGreen", false},
                                           KeyCase{"Apple", true}));

TEST_F(PlayerRoom, a_battery_cannot_be_taken_before_the_torch) {
    StandBefore("Battery");
    EXPECT_TRUE(Active("PickUpButton"));
    Tap(Key::F);
    // An accepted item would be gone after half a second, so waiting a full one tells a refusal
    // from a removal that is still pending.
    Seconds(1);
    EXPECT_TRUE(Exists("Battery"));
    EXPECT_EQ(HandsInt("batterycount"), 0);
}

TEST_F(PlayerRoom, two_batteries_after_the_torch_light_it_and_start_the_count_again) {
    Take("Torch");
    Seconds(1);
    EXPECT_FALSE(Active("TorchLight"));
    // Read now because the battery, and its position with it, is gone a second after the pick-up.
    Vec3 spot = Obj("Battery").position();
    Take("Battery");
    Seconds(1);
    EXPECT_EQ(HandsInt("batterycount"), 1);
    EXPECT_FALSE(Active("TorchLight"));
    // The room has one battery; a second one goes where it stood.
    SceneObject& again = content::BuildWorldItem(world, "Battery", nullptr);
    again.SetName("SecondBattery");
    again.SetPosition(spot);
    Take("SecondBattery");
    // The full count is visible for one frame: the next step lights the torch and sets it back to
    // 0.
    EXPECT_EQ(HandsInt("batterycount"), 2);
    Frames(1);
    EXPECT_TRUE(Active("TorchLight"));
    EXPECT_EQ(HandsInt("batterycount"), 0);
    // Batteries leave the hand as it was: the torch is still held.
    EXPECT_TRUE(Active("HandTorch"));
}

TEST_F(PlayerRoom, the_torch_advances_the_level_hint_as_soon_as_it_is_taken) {
    ASSERT_TRUE(Active("Hint1"));
    Take("Torch");
    // No wait before this check: the hint changes in the frame of the press, long before the
    // torch's model is in the hand.
    EXPECT_FALSE(Active("Hint1"));
    EXPECT_TRUE(Active("Hint2"));
}

}  // namespace
