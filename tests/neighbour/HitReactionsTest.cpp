/*
 * Throws objects at the neighbour in the real gameplay scene and checks what a hit or a miss does
 * at each level. A HitScene loads one level, Thrown() builds an object that carries the detector,
 * and Hit() and Miss() hand that detector the neighbour or the floor. Many effects show at once.
 * Those that take time, such as a stun, a lift or a removal, need Seconds() to step the world
 * first. The detector, the neighbour's AI, the level's scenario and the game manager all live in
 * the one world, so a scene that has seen a hit or a miss is no longer fresh for another case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/GameManager.h"
#include "levels/Level17.h"
#include "levels/Level9.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "player/IncreaseBubbleSize.h"
#include "player/PlayerInteractions.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

// The real gameplay scene at a level, with thrown objects of our own that carry the detector.
struct HitScene {
    World world{testsupport::QuietWorld()};

    explicit HitScene(int level) {
        testsupport::LoadGamePlayAt(world, level);
        // The reactions are under test, not the level's opening: the player and the neighbour
        // are in, as after the opening cut scene.
        world.Find("Player")->SetActive(true);
        Enemy().SetActive(true);
    }

    SceneObject& Enemy() { return *world.Find("Enemy"); }
    NeighbourAi& Ai() { return *Enemy().GetComponent<NeighbourAi>(); }
    Animator& Anim() { return *Enemy().GetComponent<Animator>(); }
    // Anything that is not the neighbour: the house's floor.
    SceneObject& Floor() { return *world.FindWithTag("Floor"); }

    // A bubble-like object beside the neighbour: trigger sphere, look, body, growth and the
    // point where a captured man is held.
    DetectEnemy& Thrown(const std::string& name = "Thrown") {
        // The detector goes on last, when the object already has its look, body, collider, growth
        // and holding point.
        SceneObject& o = world.CreateObject(name);
        o.SetPosition(Enemy().position() + Vec3(0, 1, 1));
        o.AddComponent<MeshRenderer>();
        // Without gravity the object doesn't drop while Seconds() runs, so a rise measured later
        // comes from the reaction alone.
        o.AddComponent<Rigidbody>().useGravity = false;
        o.AddComponent<SphereCollider>().isTrigger = true;
        o.AddComponent<IncreaseBubbleSize>();
        world.CreateObject("TransformEnemy", &o).SetLocalPosition(Vec3(0, -0.9f, 0));
        return o.AddComponent<DetectEnemy>();
    }
    // Calls the trigger handler directly, so the contact happens on this very line and needs no
    // physics step or real overlap.
    void Hit(DetectEnemy& d) { d.OnTriggerEnter(Enemy()); }
    void Miss(DetectEnemy& d) { d.OnTriggerEnter(Floor()); }

    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product a hair under a whole number doesn't
        // lose one: 0.7 s gives 42 frames and 0.05 s gives 3.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.Step(1.0f / 60);
    }
    // A path that finds nothing counts as inactive, so an EXPECT_FALSE on this also passes when
    // the name is misspelt.
    bool Active(const std::string& path) {
        SceneObject* o = world.Find(path);
        return o && o->activeInHierarchy();
    }
    bool Over() { return GameManager::instance->isOver; }
    // Matches a whole line anywhere in the log so far; it tells that the line was written, not
    // when.
    bool Logged(const std::string& line) {
        const auto& lines = world.log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Reads the field by name through the component's own field table, so the name must be listed
    // there and the field must hold a bool.
    static bool Flag(DetectEnemy& d, const char* field) {
        return std::get<bool>(DetectEnemy::StaticInfo().Field(field)->get(d));
    }
};

void ExpectFrightened(HitScene& g) {
    EXPECT_FALSE(g.Enemy().GetComponent<CapsuleCollider>()->isTrigger);
    EXPECT_EQ(g.Ai().runSpeed, 2);
    EXPECT_EQ(g.Ai().chase_Distance, 20);
    EXPECT_EQ(g.Ai().current_Chase_Distance, 20);
    EXPECT_TRUE(g.Ai().isEnemyFeelFear);
}

// What the level's scenario holds in its scene field `name`, wherever the level put it.
SceneObject& SceneField(HitScene& g, int level, const char* name) {
    // Relies on the scenario being the first component on the object named after the level, for
    // example "Level3". The level passed in must be the one the scene was loaded with.
    const Component& scenario =
        *g.world.Find("Level" + std::to_string(level))->components().front();
    return *scenario.Info().Field(name)->target(scenario);
}

// Uses activeInHierarchy, so a door whose own switch is right but whose parent is off still fails.
void ExpectMainDoorOpen(HitScene& g, int level) {
    EXPECT_FALSE(SceneField(g, level, "ClosedMainDoor").activeInHierarchy());
    EXPECT_TRUE(SceneField(g, level, "OpenMainDoor").activeInHierarchy());
    EXPECT_TRUE(SceneField(g, level, "GotoFealFearPointEnemy").activeInHierarchy());
}

class DoorLevels : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(DoorLevels, a_hit_opens_the_main_door_and_frightens_him_and_a_miss_changes_nothing) {
    HitScene g(GetParam());
    DetectEnemy& water = g.Thrown();
    // A miss before any hit costs nothing at these levels: the object stays and the game goes on,
    // unlike level 3, where the first miss puts the bottle away.
    g.Miss(water);
    EXPECT_TRUE(water.object().activeSelf());
    EXPECT_FALSE(g.Over());
    g.Hit(water);
    EXPECT_TRUE(HitScene::Flag(water, "isTouchPlayer"));
    ExpectMainDoorOpen(g, GetParam());
    ExpectFrightened(g);
    g.Miss(water);
    EXPECT_TRUE(water.object().activeSelf());
    EXPECT_FALSE(g.Over());
}

INSTANTIATE_TEST_SUITE_P(Levels2And15, DoorLevels, ::testing::Values(2, 15));

TEST(HitReactions, the_bottle_of_level_3_stuns_him_for_two_seconds_then_he_flees) {
    HitScene g(3);
    DetectEnemy& bottle = g.Thrown();
    g.Hit(bottle);
    EXPECT_TRUE(g.Logged("Bottle hit"));
    EXPECT_TRUE(g.Ai().GotHit);
    EXPECT_EQ(g.Ai().walkSpeed, 0);
    EXPECT_EQ(g.Ai().runSpeed, 0);
    // No frame has run since the hit, so the trigger is still waiting; half a second later the
    // clip itself is playing.
    EXPECT_TRUE(g.Anim().TriggerPending("Hit"));
    EXPECT_FALSE(SceneField(g, 3, "throwWater_FootStep").activeInHierarchy());
    // The door waits for him to come round.
    EXPECT_FALSE(SceneField(g, 3, "OpenMainDoor").activeInHierarchy());
    g.Seconds(0.5f);
    EXPECT_EQ(g.Anim().currentClip(), "Hit");
    // 0.5 s and 1.6 s make 2.1 s, just past the two-second stun.
    g.Seconds(1.6f);
    EXPECT_TRUE(g.Logged("AfterBottleHit"));
    EXPECT_FALSE(g.Ai().GotHit);
    ExpectMainDoorOpen(g, 3);
    ExpectFrightened(g);
    // Lying on the floor after the hit is no miss.
    g.Miss(bottle);
    EXPECT_TRUE(bottle.object().activeSelf());
    EXPECT_FALSE(g.Over());
}

TEST(HitReactions, a_first_miss_in_level_3_gives_a_second_bottle_and_the_second_miss_ends_it) {
    HitScene g(3);
    DetectEnemy& first = g.Thrown("First");
    g.Miss(first);
    EXPECT_FALSE(first.object().activeSelf());
    EXPECT_TRUE(g.Active("Level3/WaterBottle2"));
    EXPECT_TRUE(g.Active("Dialouge4"));
    EXPECT_TRUE(PlayerInteractions::instance->SecondChanceLvl3);
    EXPECT_FALSE(g.Over());
    // The second bottle has a detector of its own, so the earlier miss has to be remembered
    // outside it; SecondChanceLvl3 on the player is where it shows.
    DetectEnemy& second = g.Thrown("Second");
    g.Miss(second);
    EXPECT_FALSE(second.object().activeSelf());
    EXPECT_TRUE(g.Over());
    EXPECT_FALSE(g.Active("CaughtAnim"));  // no catch: the end comes at once
}

TEST(HitReactions, plates_of_level_9_count_hits_and_a_miss_freezes_him_until_the_message_goes) {
    HitScene g(9);
    DetectEnemy& plate = g.Thrown("Plate1");
    g.Hit(plate);
    g.Hit(plate);  // a hit counts even after the first
    EXPECT_EQ(Level9::instance->TimeEnemyHit, 2);
    EXPECT_TRUE(g.Ai().GotHit);
    g.Seconds(2.1f);
    EXPECT_TRUE(g.Logged("AfterAfterHit"));
    EXPECT_FALSE(g.Ai().GotHit);
    EXPECT_FLOAT_EQ(g.Ai().walkSpeed, 0.8f);
    EXPECT_EQ(g.Ai().runSpeed, 2);

    // A fresh plate is needed here, since one that has already hit no longer counts as a miss.
    DetectEnemy& missed = g.Thrown("Plate2");
    g.Miss(missed);
    EXPECT_FALSE(missed.object().activeSelf());
    EXPECT_TRUE(g.Logged("Missed"));
    EXPECT_TRUE(g.Active("YouMissedPan"));
    EXPECT_FALSE(g.Ai().enabled());
    EXPECT_FALSE(g.Over());
    // Called by hand in place of the message going away. It switches the AI back on, already
    // chasing, faster and from farther off than after a hit.
    Level9::instance->MissedPan();
    EXPECT_TRUE(g.Ai().enabled());
    EXPECT_EQ(g.Ai().enemyState, NeighbourAii::CHASE);
    EXPECT_EQ(g.Ai().runSpeed, 3);
    EXPECT_EQ(g.Ai().chase_Distance, 40);
    EXPECT_EQ(g.Ai().current_Chase_Distance, 40);
}

TEST(HitReactions, a_hit_in_level_17_marks_the_checkpoints_and_takes_the_object_away) {
    HitScene g(17);
    DetectEnemy& pan = g.Thrown();
    g.Hit(pan);
    EXPECT_TRUE(Level17::instance->CheckPoints->activeSelf());
    EXPECT_EQ(g.Ai().chase_Distance, 20);
    EXPECT_EQ(g.Ai().current_Chase_Distance, 20);
    EXPECT_TRUE(g.Active("Dialouge3"));
    // Three frames are enough for the object to be gone. From here on the reference to it must not
    // be used, so the check looks it up by name.
    g.Seconds(0.05f);
    EXPECT_EQ(g.world.Find("Thrown"), nullptr);
}

struct CaptureCase {
    int level;
    // Whether the "Falling" animation flag is expected as soon as he is caught.
    bool falls;
};

class Captures : public ::testing::TestWithParam<CaptureCase> {};

// Follows one capture through three moments: 0.7 s, when the bubble has risen; 1.2 s, when it
// still hangs at that height; and 2.8 s, when he has been let go and his AI, agent and body work
// again.
TEST_P(Captures, a_bubble_lifts_him_hangs_and_drops_him_beside_the_completion_aura) {
    const CaptureCase& c = GetParam();
    HitScene g(c.level);
    DetectEnemy& bubble = g.Thrown();
    SceneObject& held = *bubble.object().FindChild("TransformEnemy");
    g.Hit(bubble);
    EXPECT_EQ(g.Enemy().parent(), &bubble.object());
    // He is put exactly on the holding point, 0.9 below the bubble's centre, and not on the centre
    // itself.
    EXPECT_NEAR(glm::distance(g.Enemy().position(), held.position()), 0, 1e-4f);
    EXPECT_FALSE(g.Ai().enabled());
    EXPECT_FALSE(g.Enemy().GetComponent<NavAgent>()->enabled());
    EXPECT_TRUE(g.Enemy().GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(bubble.GetComponent<IncreaseBubbleSize>()->enabled());
    EXPECT_EQ(g.Anim().GetBool("Falling"), c.falls);

    float start = bubble.object().position().y;
    g.Seconds(0.7f);
    EXPECT_NEAR(bubble.object().position().y - start, 0.35f, 0.03f);
    EXPECT_FALSE(bubble.GetComponent<SphereCollider>()->enabled());
    g.Seconds(0.5f);
    EXPECT_NEAR(bubble.object().position().y - start, 0.35f, 0.03f);  // hangs still
    EXPECT_EQ(g.Enemy().parent(), &bubble.object());

    g.Seconds(1.6f);
    EXPECT_EQ(g.Enemy().parent(), nullptr);
    // He was a child of the bubble, so his world scale is checked to make sure none of the
    // bubble's size stays with him.
    EXPECT_NEAR(g.Enemy().lossyScale().x, 1, 1e-4f);
    // Only the look is switched off; the bubble object still exists, which keeps the reference
    // valid here.
    EXPECT_FALSE(bubble.GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(g.Ai().enabled());
    EXPECT_TRUE(g.Enemy().GetComponent<NavAgent>()->enabled());
    EXPECT_FALSE(g.Enemy().GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(g.Enemy().GetComponent<Rigidbody>()->useGravity);
    EXPECT_EQ(g.Ai().chase_Distance, 100);
    EXPECT_FALSE(g.Anim().GetBool("Falling"));
    EXPECT_TRUE(g.Active("Level" + std::to_string(c.level) + "/LevelCompleteMagicEura"));
    EXPECT_TRUE(g.Active("Dialouge2"));
}

INSTANTIATE_TEST_SUITE_P(Levels13And20, Captures,
                         ::testing::Values(CaptureCase{13, false}, CaptureCase{20, true}));

TEST(HitReactions, a_level_without_a_hit_reaction_ignores_hits_and_a_miss_ends_it_at_once) {
    // Level 7 has no hit of its own (the one its row names belongs to the class of level 14).
    for (int level : {1, 4, 5, 6, 7, 8, 10, 11, 12, 16, 18, 19, 21, 22, 23, 24, 25}) {
        SCOPED_TRACE(level);
        HitScene g(level);
        DetectEnemy& thrown = g.Thrown();
        // Read after loading, because a level may set its own speed and distance; the hit must
        // leave them as they were.
        float run = g.Ai().runSpeed, chase = g.Ai().chase_Distance;
        g.Hit(thrown);
        EXPECT_EQ(g.Ai().runSpeed, run);
        EXPECT_EQ(g.Ai().chase_Distance, chase);
        EXPECT_FALSE(g.Ai().GotHit);
        EXPECT_EQ(g.Enemy().parent(), nullptr);
        EXPECT_FALSE(g.Over());
        // This miss comes after a hit and still ends the game, so an ignored hit must not mark the
        // object as one that has struck.
        g.Miss(thrown);
        EXPECT_FALSE(thrown.object().activeSelf());
        EXPECT_TRUE(g.Over());
    }
}

// The reaction its row gives level 7 is the one level 14's scenario plays: the bottle frightens him
// out through the opening main door; once it has hit, its fall is no miss.
TEST(HitReactions, the_bottle_of_level_14_frightens_him_out_through_the_main_door) {
    HitScene g(14);
    DetectEnemy& bottle = g.Thrown();
    g.Hit(bottle);
    EXPECT_TRUE(HitScene::Flag(bottle, "isTouchPlayer"));
    ExpectMainDoorOpen(g, 14);
    ExpectFrightened(g);
    g.Miss(bottle);
    EXPECT_FALSE(g.Over());
}

TEST(HitReactions, a_one_shot_hit_makes_every_later_miss_count_for_nothing) {
    for (int level : {3, 9}) {
        SCOPED_TRACE(level);
        HitScene g(level);
        DetectEnemy& thrown = g.Thrown();
        // Without this hit the same fall would put the object away at both levels, and at level 9
        // it would also show the message checked below.
        g.Hit(thrown);
        g.Miss(thrown);
        EXPECT_TRUE(thrown.object().activeSelf());
        EXPECT_FALSE(g.Over());
        EXPECT_FALSE(g.Active("YouMissedPan"));
    }
}
