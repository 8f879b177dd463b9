/*
 * Plays the three guns in a small room and checks what leaves the muzzle and when: laser bolts,
 * the water spray and the growing bubble. A test opens the room at a level, takes a gun into the
 * hand, works the fire key frame by frame, then inspects the loose copies, the muzzle flash or the
 * particle system. The world can be rebuilt within one test, so references fetched before a
 * reopening must not be used after it. One test drives the bubble's growth alone, in worlds of its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "PlayerRoom.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "player/Firing.h"
#include "player/IncreaseBubbleSize.h"

using namespace platform;

namespace {

// The test room at a chosen level, with a gun in the hand, looking along the open middle of
// the room (east, away from the item rows).
struct GunRoom : PlayerRoom {
    // Left empty so that opening the room waits until a test has named its level.
    void SetUp() override {}

    // A fresh room for each case of a table.
    void OpenRoom(int level) {
        // The first call uses the world the fixture has just built. A later one destroys it and
        // constructs another at the same address, so everything taken from the old room dies here.
        if (opened_) {
            world.~World();
            new (&world) World(Config());
        }
        opened_ = true;
        Open(level);
    }
    // Takes the item with this tag, gives the pick-up 1.1 s to run, turns the player, and only
    // then reads the Firing component from the model in the hand. The returned reference lasts
    // until the next OpenRoom.
    Firing& Hold(const std::string& tag, const std::string& handModel, int level = 1) {
        OpenRoom(level);
        Take(tag);
        Seconds(1.1f);
        LookEast();
        return *Obj(handModel).GetComponent<Firing>();
    }
    // The pitch goes into the controller's own rotationX field, while the yaw is set on the
    // player. The sync passes the new pose to the physics side before the next frame runs.
    void LookEast(float pitch = 0) {
        Player().SetPosition(Vec3(0, 0, 0));
        Player().SetRotation(Euler(0, 90, 0));
        SetField(Controller(), "rotationX", pitch);
        Physics::SyncTransforms(world);
        Frames(1);
    }
    void Fire(bool held) { world.input().SetKey(Key::Fire1, held); }

    // What the guns have sent into the room: copies of a template, loose at the root.
    std::vector<SceneObject*> Fired() {
        std::vector<SceneObject*> out;
        for (auto& o : world.objects()) {
            // A growing bubble hangs under HandBubbleGun, hence the one parent allowed. Objects
            // marked for destruction can still be in the list and are left out, and so is the
            // water gun's spray, which bears the same name but has a particle system.
            if (o->name() == "BulletPrefab" && o->activeInHierarchy() && !o->destroyPending() &&
                (!o->parent() || o->parent()->name() == "HandBubbleGun") &&
                !o->GetComponent<ParticleSystem>()) {
                out.push_back(o.get());
            }
        }
        return out;
    }
    bool opened_ = false;

    int LogCount(const std::string& start) {
        const auto& lines = world.log().Lines();
        // rfind from position 0 can only match at the very start, so this counts lines that begin
        // with the text.
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& l) { return l.rfind(start, 0) == 0; }));
    }
};

}  // namespace

TEST_F(GunRoom, laser_shots_keep_the_fire_interval_however_fast_the_button_is_tapped) {
    for (int every : {2, 3, 5}) {
        SCOPED_TRACE(every);
        Firing& gun = Hold("LaserGun", "HandLaserGun");
        std::vector<double> shots;
        size_t seen = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % every == 0) world.input().TapKey(Key::Fire1);
            Frames(1);
            std::set<SceneObject*> now;
            for (SceneObject* o : Fired()) now.insert(o);
            // A shot is seen as a rise in the number of live bolts. That works because the run
            // lasts 120 frames, about 2 s, and a bolt lives for about five, so none disappears to
            // hide a new one.
            if (now.size() > seen) shots.push_back(world.time().time);
            seen = now.size();
        }
        ASSERT_GE(shots.size(), 10u);
        for (size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GE(shots[i] - shots[i - 1], 1.0 / gun.fireRate) << "shot " << i;
        }
        // Taps slower than the interval all fire.
        if (every == 5) {
            // 120 frames with a tap on every fifth make 24 taps.
            EXPECT_EQ(shots.size(), 24u);
        }
    }
}

TEST_F(GunRoom, a_bolt_flies_along_the_muzzle_lying_along_it_and_is_gone_after_five_seconds) {
    Hold("LaserGun", "HandLaserGun");
    world.input().TapKey(Key::Fire1);
    Frames(3);
    std::vector<SceneObject*> bolts = Fired();
    ASSERT_EQ(bolts.size(), 1u);
    SceneObject& bolt = *bolts.front();
    Vec3 muzzle = Obj("HandLaserGun/FirePoint").forward();
    Vec3 v = bolt.GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(glm::dot(glm::normalize(v), muzzle), 0.99f);
    EXPECT_GT(glm::length(v), 20.0f);
    EXPECT_GT(std::abs(glm::dot(bolt.up(), muzzle)), 0.99f);  // long axis along the flight
    Seconds(5.1f);
    EXPECT_TRUE(Fired().empty());
}

TEST_F(GunRoom, a_held_spray_plays_on_the_ready_frames_only_and_its_volume_follows_it_in_level_2) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Hold("WaterGUn", "HandWaterGun", level);
        SceneObject& spray = Obj("HandWaterGun/BulletPrefab");
        auto& jet = *spray.GetComponent<ParticleSystem>();
        auto& volume = *spray.GetComponent<BoxCollider>();
        Fire(true);
        std::string played;
        for (int frame = 0; frame < 16; ++frame) {
            Frames(1);
            played += jet.isPlaying ? 'x' : '.';
            EXPECT_EQ(Active("HandWaterGun/FirePoint/MuzzleFllash1"), jet.isPlaying);
            // Level 2 wets the neighbour with the stream; elsewhere its volume stays off.
            EXPECT_EQ(volume.enabled(), level == 2 && jet.isPlaying);
        }
        // 15 shots a second at 60 frames a second: one frame in four.
        EXPECT_EQ(std::count(played.begin(), played.end(), 'x'), 4) << played;
        EXPECT_EQ(played.find("xx"), std::string::npos) << played;
        Fire(false);
        Frames(5);
        EXPECT_FALSE(jet.isPlaying);
        EXPECT_FALSE(volume.enabled());
    }
}

TEST_F(GunRoom, the_bubble_grows_while_held_and_is_released_on_the_next_frame_that_does_not_fire) {
    Firing& gun = Hold("BubbleGun", "HandBubbleGun");
    Fire(true);
    SceneObject* bubble = nullptr;
    int readyFrames = 0;
    for (int frame = 0; frame < 120 && !bubble; ++frame) {
        Frames(1);
        std::vector<SceneObject*> out = Fired();
        if (!out.empty() && out.front()->GetComponent<IncreaseBubbleSize>()->BubbleEnoughSize) {
            bubble = out.front();
        }
        // Counted after the fullness check, so the frame that ends the loop is included.
        if (Active("HandBubbleGun/FirePoint/MuzzleFllash1")) ++readyFrames;
    }
    ASSERT_NE(bubble, nullptr);
    // From 0.02 by 0.01 a step: ten steps to reach 0.12, and the eleventh finds it full.
    EXPECT_EQ(readyFrames, 11);
    EXPECT_EQ(bubble->parent(), &Obj("HandBubbleGun"));  // still on the gun this frame
    EXPECT_FALSE(bubble->GetComponent<DetectEnemy>()->enabled());
    Frames(1);
    EXPECT_EQ(bubble->parent(), nullptr);
    EXPECT_TRUE(bubble->GetComponent<DetectEnemy>()->enabled());
    EXPECT_TRUE(bubble->GetComponent<SphereCollider>()->enabled());
    EXPECT_TRUE(bubble->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_FALSE(bubble->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(std::get<int>(Field(gun, "num")), 0);

    // It floats off along the muzzle, and the gun never blows another.
    Fire(false);
    Vec3 from = bubble->position();
    Seconds(1);
    EXPECT_GT(bubble->position().x - from.x, 0.5f);
    Fire(true);
    Seconds(1);
    Fire(false);
    Frames(1);
    EXPECT_EQ(Fired().size(), 1u);
    EXPECT_EQ(std::get<int>(Field(gun, "CountBubbleShootAtaTime")), 2);
}

TEST_F(GunRoom, a_bubble_is_full_once_every_size_reaches_the_full_size_as_a_double) {
    struct Case {
        float start;
        int stepsToFull;  // growth steps until the one that finds it full
    };
    // 0.1184807 as a float lies just below the double: it takes one step more.
    for (Case c : {Case{0.12f, 1}, Case{0.1184807f, 2}, Case{0.1084807f, 3}}) {
        SCOPED_TRACE(c.start);
        World w(Config());
        SceneObject& o = w.CreateObject("Bubble");
        auto& growth = o.AddComponent<IncreaseBubbleSize>();
        growth.sizeX = growth.sizeY = growth.sizeZ = c.start;
        int steps = 0;
        // A step tests the sizes first and grows them only if one is short. From 0.1084807 the
        // first step gives about 0.1184807, still a hair short, the second about 0.1284807, and
        // the third finds it full. The limit of ten stops a bubble that never fills.
        while (!growth.BubbleEnoughSize && steps < 10) {
            growth.Bubble();
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsToFull);
        EXPECT_FLOAT_EQ(o.localScale().x, growth.sizeX);
    }
    // One size short keeps it growing.
    World w(Config());
    auto& growth = w.CreateObject("Bubble").AddComponent<IncreaseBubbleSize>();
    growth.sizeX = growth.sizeY = 0.2f;
    growth.sizeZ = 0.05f;
    // 0.2 is enough for x and y but 0.05 is not for z, so the step adds 0.01 to it and leaves the
    // flag down.
    growth.Bubble();
    EXPECT_FALSE(growth.BubbleEnoughSize);
    EXPECT_FLOAT_EQ(growth.sizeZ, 0.06f);
}

TEST_F(GunRoom, a_gun_without_muzzle_points_or_template_fires_nothing_and_says_so_once) {
    struct Case {
        const char* tag;
        const char* model;
        bool dropMuzzles;
    };
    for (Case c :
         {Case{"LaserGun", "HandLaserGun", true}, Case{"LaserGun", "HandLaserGun", false},
          Case{"BubbleGun", "HandBubbleGun", true}, Case{"WaterGUn", "HandWaterGun", false}}) {
        SCOPED_TRACE(std::string(c.tag) +
                     (c.dropMuzzles ? " without muzzles" : " without template"));
        Firing& gun = Hold(c.tag, c.model);
        if (c.dropMuzzles) {
            gun.FirePoint.clear();
        } else {
            gun.BulletPrefab = nullptr;
        }
        // Thirty taps and then thirty held frames give the gun many chances to repeat its
        // complaint, yet the log must hold one line. Each case has a new world, and so a new log.
        for (int i = 0; i < 30; ++i) {
            world.input().TapKey(Key::Fire1);
            Frames(2);
        }
        Fire(true);
        Frames(30);
        EXPECT_TRUE(Fired().empty());
        EXPECT_FALSE(Active(std::string(c.model) + "/FirePoint/MuzzleFllash1"));
        // Fired leaves out particle systems, so the spray has to be checked by itself.
        if (std::string(c.tag) == "WaterGUn") {
            EXPECT_FALSE(
                Obj("HandWaterGun/BulletPrefab").GetComponent<ParticleSystem>()->isPlaying);
        }
        EXPECT_EQ(LogCount("Firing on " + std::string(c.model)), 1);
    }
}

TEST_F(GunRoom, blown_at_the_neighbour_the_bubble_carries_him_up_and_lets_him_go) {
    Hold("BubbleGun", "HandBubbleGun", 20);
    SceneObject& enemy = Obj("Enemy");
    StandBefore(enemy, Vec3(0, 0, 1), 5, 1.4f);
    Fire(true);
    Seconds(1);
    Fire(false);
    // Waits up to 300 frames for the bubble to reach him; being caught shows as gaining a parent.
    for (int i = 0; i < 300 && !enemy.parent(); ++i) Frames(1);
    ASSERT_NE(enemy.parent(), nullptr);
    SceneObject& bubble = *enemy.parent();
    EXPECT_TRUE(enemy.GetComponent<Animator>()->GetBool("Falling"));
    EXPECT_FALSE(enemy.GetComponent<NeighbourAi>()->enabled());
    // The bubble's own scale is far below 1, so as its child he would shrink unless his local
    // scale made up for it.
    EXPECT_NEAR(enemy.lossyScale().y, 1, 1e-4f);
    Seconds(3);
    EXPECT_EQ(enemy.parent(), nullptr);
    EXPECT_FALSE(bubble.GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(enemy.GetComponent<NeighbourAi>()->enabled());
    // He lands on his feet on the floor.
    Seconds(2);
    EXPECT_NEAR(enemy.position().y, 0, 0.1f);
    EXPECT_GT(enemy.up().y, 0.99f);
}
