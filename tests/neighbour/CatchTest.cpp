/*
 * Covers what happens when the neighbour touches the player: the catch camera, the caught sequence
 * and the lost level. Some tests step the world until contact, others call the trigger handlers
 * directly and do not depend on the characters meeting. OnTriggerEnter switches the player off at
 * once, while OnTriggerStay only raises the camera and leaves the catch to the next frame. Load
 * places both characters and has to come before any use of ai, enemy or player.
 */
#include "HouseFixture.h"

using platform::Vec3;

namespace {
bool Over() {
    return GameManager::instance && GameManager::instance->isOver;
}
}  // namespace

TEST_F(
    House,
    the_chase_reaches_a_standing_player_upstairs_and_the_level_is_lost_nine_seconds_after_contact) {
    Load(1, {-3, 0, 0}, {13, 2, 0});
    // The player starts about 16.1 m away (16 along x, 2 up), beyond the usual 10, so a chase
    // needs the wider range.
    ai->chase_Distance = 30;
    ai->current_Chase_Distance = 30;
    ASSERT_TRUE(StepUntil([&] { return Caught(); }, 30))
        << "never reached the player; stopped at " << enemy->position().x << ","
        << enemy->position().y << "," << enemy->position().z;
    double contact = world.time().time;
    EXPECT_GT(enemy->position().y, 1.5f) << "caught upstairs";
    EXPECT_FALSE(player->activeSelf()) << "the player disappears at once";
    EXPECT_FALSE(ai->enabled());

    ASSERT_TRUE(StepUntil([&] { return !Caught(); }, 5));
    // The condition is looked at between frames, so an event can show up to a frame late; half a
    // frame more covers rounding.
    EXPECT_NEAR(world.time().time - contact, 4, 1.5 * kFrame);
    EXPECT_TRUE(world.Find("CaughtAnim")->activeSelf());
    EXPECT_FALSE(world.Find("MainMesh")->activeSelf());
    EXPECT_FALSE(Over());

    ASSERT_TRUE(StepUntil([&] { return Over(); }, 6));
    EXPECT_NEAR(world.time().time - contact, 9, 1.5 * kFrame);
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_FALSE(enemy->activeSelf());
}

TEST_F(House, a_switched_off_or_stunned_neighbour_still_catches_a_player_who_walks_into_it) {
    for (bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "switched off");
        // The second pass needs an untouched world, built in the same storage so that the fixture
        // still destroys a live one. Pointers into the old world are dead until Load sets them
        // again.
        world.~World();
        new (&world) platform::World(Config());
        Load(1, {-3, 0, 0}, {3, 0, 0});
        ai->chase_Distance = 1;
        ai->GotHit = stunned;
        // One obstacle at a time: the first pass is switched off but not stunned, the second
        // stunned but switched on.
        ai->SetEnabled(stunned);
        player->SetPosition({-3.5f, 0, 0});
        Frames(3);
        EXPECT_TRUE(Caught());
        EXPECT_FALSE(player->activeSelf());
    }
}

namespace {
struct LingerCase {
    int level;
    bool gotHit;
    bool caught;  // the next frame starts the caught sequence
};
class LingeringTouch : public House, public ::testing::WithParamInterface<LingerCase> {};
}  // namespace

// A touch that lingers shows the catch camera; the per-frame step then catches, except in
// level 10 and while the neighbour is stunned.
TEST_P(LingeringTouch, the_catch_camera_catches_on_the_next_frame_outside_level_ten) {
    const LingerCase& c = GetParam();
    Load(c.level, {-3, 0, 0}, {3, 0, 0});
    ai->chase_Distance = 1;
    ai->GotHit = c.gotHit;
    ai->OnTriggerStay(*player);
    EXPECT_TRUE(Anim().TriggerPending("Attack"));
    // Expected in every case of the table, level 10 and stunned included; the cases differ only
    // after the frame below.
    EXPECT_TRUE(Caught());
    Frames(1);
    EXPECT_EQ(!player->activeSelf(), c.caught);
    EXPECT_EQ(!ai->enabled(), c.caught);
}

INSTANTIATE_TEST_SUITE_P(Table, LingeringTouch,
                         ::testing::Values(LingerCase{1, false, true}, LingerCase{9, false, true},
                                           LingerCase{10, false, false},
                                           LingerCase{1, true, false}));

namespace {
struct TriggerCase {
    int level;
    const char* trigger;  // null: none
};
class AttackAnimation : public House, public ::testing::WithParamInterface<TriggerCase> {};
}  // namespace

TEST_P(AttackAnimation, contact_plays_the_attack_of_its_level_and_catches_in_any_case) {
    const TriggerCase& c = GetParam();
    Load(c.level, {-3, 0, 0}, {3, 0, 0});
    ai->OnTriggerEnter(*player);
    // The null test comes first because a std::string must not be made from a null pointer.
    EXPECT_EQ(Anim().TriggerPending("Attack"), c.trigger && std::string(c.trigger) == "Attack");
    EXPECT_EQ(Anim().TriggerPending("Attack1"), c.trigger && std::string(c.trigger) == "Attack1");
    EXPECT_FALSE(player->activeSelf());
    ASSERT_TRUE(StepUntil([] { return Over(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Table, AttackAnimation,
                         ::testing::Values(TriggerCase{1, "Attack"}, TriggerCase{25, "Attack"},
                                           TriggerCase{2, "Attack1"}, TriggerCase{10, "Attack1"},
                                           TriggerCase{24, "Attack1"}, TriggerCase{0, nullptr},
                                           TriggerCase{26, nullptr}));

TEST_F(House, only_the_player_counts_for_the_catch) {
    Load(1, {-3, 0, 0}, {15, 2, 0});
    platform::SceneObject& crate = world.CreateObject("Crate");
    ai->OnTriggerEnter(crate);
    ai->OnTriggerStay(crate);
    ai->OnTriggerExit(crate);
    EXPECT_FALSE(Caught());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
    // The player's exit starts a chase although he stands about 18.1 m away, well beyond the usual
    // chase distance.
    ai->OnTriggerExit(*player);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
}
