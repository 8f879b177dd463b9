/*
 * Plays the real gameplay scene at chosen levels and checks that guns and a thrown bottle have
 * their effect there. Play loads the level and must come first, since the other helpers look up
 * the player and the neighbour in the loaded scene. TakeGun then puts a gun in the player's hand
 * through the pick-up key, NeighbourAhead places the target, and Fire holds or releases the button
 * while frames pass. What follows is read from scene objects by path and from the neighbour's own
 * fields.
 */
#include <gtest/gtest.h>

#include "content/player/Items.h"
#include "flow/GameManager.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/Firing.h"
#include "player/SC_FPSController.h"
#include "support/GamePlayWorld.h"

using namespace platform;

namespace {

// The real gameplay scene at a level, with a gun laid before the player in the garden, picked
// up and fired through the player's own keys; the neighbour is brought to stand ahead of him.
struct GamePlayGuns : ::testing::Test {
    World world{testsupport::QuietWorld()};

    void Play(int level) {
        testsupport::LoadGamePlayAt(world, level);
        // The guns are under test, not the level's opening: the player and the neighbour come
        // in at once, as after the opening cut scene.
        Player().SetActive(true);
        Enemy().SetActive(true);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // Rounds to the nearest frame, so a product that falls just below a whole number does not lose
    // one: 2.8 s gives 168 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    SceneObject& Player() { return *world.Find("Player"); }
    SceneObject& Enemy() { return *world.Find("Enemy"); }

    // Lays the gun on the lawn ahead, looks at it, takes it and looks level again.
    Firing& TakeGun(const char* tag, const char* handModel) {
        SceneObject& eyes = *world.Find("PlayerCamera");
        SceneObject& gun = content::BuildWorldItem(world, tag, nullptr);
        gun.SetPosition(eyes.position() + Player().forward() * 1.0f - Vec3(0, 0.15f, 0));
        // The gun was just placed by hand, so its new position is passed to the physics before the
        // next frame looks for it.
        Physics::SyncTransforms(world);
        Frames(1);
        world.input().TapKey(Key::F);
        Seconds(1.2f);
        // The hand model must already exist under this name with a Firing on it; neither is
        // checked.
        return *world.Find(handModel)->GetComponent<Firing>();
    }
    // Stands the neighbour `metres` ahead, facing the player, still until something moves him.
    void NeighbourAhead(float metres) {
        NeighbourAi& ai = *Enemy().GetComponent<NeighbourAi>();
        // With speeds and chase distances at zero he stands still. Any other value found later
        // comes from his reaction to the hit.
        ai.walkSpeed = ai.runSpeed = 0;
        ai.chase_Distance = ai.current_Chase_Distance = 0;
        Vec3 at = Player().position() + Player().forward() * metres;
        Enemy().GetComponent<NavAgent>()->Warp(at);
        // Half a turn on top of the player's own rotation makes him face the player.
        Enemy().SetRotation(Player().rotation() * Euler(0, 180, 0));
        Physics::SyncTransforms(world);
    }
    void Fire(bool held) { world.input().SetKey(Key::Fire1, held); }
    bool Active(const std::string& path) {
        SceneObject* o = world.Find(path);
        // A path that does not exist counts as inactive, so a false result does not prove that the
        // object is there.
        return o && o->activeInHierarchy();
    }
};

}  // namespace

TEST_F(GamePlayGuns, every_gun_fires_in_the_gameplay_scene) {
    struct Case {
        const char* tag;
        const char* model;
    };
    for (Case c : {Case{"WaterGUn", "HandWaterGun"}, Case{"LaserGun", "HandLaserGun"},
                   Case{"BubbleGun", "HandBubbleGun"}}) {
        SCOPED_TRACE(c.tag);
        // Each gun gets a fresh world in the same storage, so the fixture's helpers go on using
        // the same member. The old world must be gone before the new one is built, and references
        // taken in an earlier round are dead after this.
        world.~World();
        new (&world) World(testsupport::QuietWorld());
        Play(4);
        Firing& gun = TakeGun(c.tag, c.model);
        ASSERT_TRUE(gun.isGunInHand);
        Fire(true);
        bool fired = false;
        // The muzzle flash shows only on some frames, so each one is looked at until the first
        // flash, for at most a second.
        for (int i = 0; i < 60 && !fired; ++i) {
            Frames(1);
            fired = Active(std::string(c.model) + "/FirePoint/MuzzleFllash1");
        }
        EXPECT_TRUE(fired);
        Seconds(1);
        Fire(false);
        Frames(2);
        int loose = 0;
        for (auto& o : world.objects()) {
            // Only copies without a parent count, which leaves out a template that still hangs on
            // its gun. The water gun sends out no such copies, hence the comparison below.
            if (o->name() == "BulletPrefab" && !o->parent() && o->activeInHierarchy()) ++loose;
        }
        EXPECT_EQ(loose > 0, std::string(c.tag) != "WaterGUn");
    }
}

TEST_F(GamePlayGuns, in_level_2_the_water_stream_frightens_the_neighbour_out_of_the_house) {
    Play(2);
    TakeGun("WaterGUn", "HandWaterGun");
    NeighbourAhead(3);
    Fire(true);
    Seconds(0.5f);
    Fire(false);
    NeighbourAi& ai = *Enemy().GetComponent<NeighbourAi>();
    EXPECT_TRUE(ai.isEnemyFeelFear);
    // NeighbourAhead had set both values to zero, so these numbers come from the fright.
    EXPECT_EQ(ai.runSpeed, 2);
    EXPECT_EQ(ai.chase_Distance, 20);
    EXPECT_FALSE(Active("House/Doors/ClosedMainDoor"));
    EXPECT_TRUE(Active("House/Doors/OpenMainDoor"));
    EXPECT_TRUE(Active("Level2/GotoFealFearPointEnemy"));
}

TEST_F(GamePlayGuns, in_level_13_a_bubble_carries_the_neighbour_off_and_the_aura_comes) {
    Play(13);
    TakeGun("BubbleGun", "HandBubbleGun");
    NeighbourAhead(4.5f);
    Fire(true);
    Seconds(1);
    Fire(false);
    // Being caught shows as having a parent. The wait ends as soon as that happens, or after 300
    // frames, which are five seconds.
    for (int i = 0; i < 300 && !Enemy().parent(); ++i) Frames(1);
    ASSERT_NE(Enemy().parent(), nullptr);
    EXPECT_FALSE(Enemy().GetComponent<NeighbourAi>()->enabled());
    Seconds(2.8f);
    EXPECT_EQ(Enemy().parent(), nullptr);
    EXPECT_TRUE(Active("Level13/LevelCompleteMagicEura"));
    EXPECT_TRUE(Active("Dialouge2"));
}

TEST_F(GamePlayGuns, a_thrown_bottle_that_lands_on_the_floor_has_missed_and_the_level_is_lost) {
    Play(1);
    SceneObject& eyes = *world.Find("PlayerCamera");
    SceneObject& bottle = content::BuildWorldItem(world, "WaterBottle", nullptr);
    bottle.SetPosition(eyes.position() + Player().forward() * 1.0f - Vec3(0, 0.15f, 0));
    Physics::SyncTransforms(world);
    Frames(1);
    world.input().TapKey(Key::F);
    Seconds(1.2f);
    // Look down at the ground a few metres ahead.
    SC_FPSController::StaticInfo().Field("rotationX")->set(*SC_FPSController::instance, 35.0f);
    world.input().SetKey(Key::T, true);
    SceneObject* thrown = nullptr;
    // The thrown copy may take some frames to appear, so the key is held and the search repeated
    // for up to a second.
    for (int i = 0; i < 60 && !thrown; ++i) {
        Frames(1);
        thrown = world.FindActive("ThrownWaterBottle");
    }
    world.input().SetKey(Key::T, false);
    ASSERT_NE(thrown, nullptr);
    // The bottle is switched off on landing rather than destroyed at once, so the pointer can
    // still be asked for its state.
    for (int i = 0; i < 120 && thrown->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(thrown->activeSelf());
    EXPECT_TRUE(GameManager::instance->isOver);
    // The level is lost by the miss itself, without the scene of being caught.
    EXPECT_FALSE(Active("CaughtAnim"));
}
