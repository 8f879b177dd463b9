#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace physics_test;

namespace {

// A hose held by a player, spraying along +z at a target 5 m away (particles leave along the
// system's up axis, so the hose is tipped forwards).
struct SprayScene {
    World world{Quiet()};
    SceneObject& player = world.CreateObject("Player");
    SceneObject& hose = world.CreateObject("Hose", &player);
    SceneObject& target = Box(world, "Target", Vec3(0, 1, 5), Vec3(2));
    ParticleSystem& spray = hose.AddComponent<ParticleSystem>();
    Recorder& hoseSeen = hose.AddComponent<Recorder>();
    Recorder& playerSeen = player.AddComponent<Recorder>();
    Recorder& targetSeen = target.AddComponent<Recorder>();

    SprayScene() {
        player.AddComponent<CharacterController>();
        hose.SetLocalPosition(Vec3(0, 1, 0));
        hose.SetLocalRotation(Euler(90, 0, 0));
        spray.collides = true;
        spray.rate = 20;
        spray.speed = 5;
        spray.lifetime = 2;
    }
};

}  // namespace

TEST(physics_particles, ACollidingSprayTellsWhatItHitsAndItself) {
    SprayScene s;
    RunFor(s.world, 1);
    int hits = s.targetSeen.Count("Particle:Hose");
    EXPECT_GE(hits, 5);
    EXPECT_LE(hits, 11);
    EXPECT_EQ(s.hoseSeen.Count("Particle:Target"), hits);
    EXPECT_EQ(s.playerSeen.Count("Particle:Hose"), 0);  // not the one who carries it
}

TEST(physics_particles, NothingIsHitByASprayThatDoesNotCollideIsStoppedOrFallsShort) {
    struct Case {
        const char* name;
        void (*set)(SprayScene&);
    };
    const Case cases[] = {
        {"does not collide", [](SprayScene& s) { s.spray.collides = false; }},
        {"stopped", [](SprayScene& s) { s.spray.Stop(); }},
        {"falls short", [](SprayScene& s) { s.spray.lifetime = 0.5f; }},
        {"switched off", [](SprayScene& s) { s.hose.SetActive(false); }},
        {"aimed away", [](SprayScene& s) { s.hose.SetRotation(Euler(-90, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SprayScene s;
        s.world.Step(kFrame);
        c.set(s);
        RunFor(s.world, 1);
        EXPECT_EQ(s.targetSeen.Count("Particle:Hose"), 0);
    }
}

TEST(physics_particles, AFallingStreamIsFollowedAlongItsArcAndTellsWhereAndWhenItLanded) {
    SprayScene s;
    Floor(s.world);
    Recorder& floorSeen = s.world.Find("Floor")->AddComponent<Recorder>();
    s.target.SetActive(false);
    // Level from a metre up: a straight ray would pass over the floor; the falling drops land.
    s.spray.speed = 2;
    s.spray.lifetime = 1;
    s.spray.radius = 0;
    s.spray.gravity = 1;
    RunFor(s.world, 1);
    EXPECT_GE(floorSeen.Count("Particle:Hose"), 5);
    // From 1 m up a drop falls for sqrt(2 / 9.81) s and lands 2 m/s times that ahead.
    float fall = std::sqrt(2 / ParticleSystem::kGravity);
    EXPECT_NEAR(s.spray.flightTime, fall, 0.01f);
    EXPECT_NEAR(s.spray.lastHitPoint.z, 2 * fall, 0.02f);
    EXPECT_NEAR(s.spray.lastHitPoint.y, 0, 0.01f);
    // Nothing in the way: the drops fly their whole life.
    s.world.Find("Floor")->SetActive(false);
    RunFor(s.world, 1);
    EXPECT_TRUE(std::isinf(s.spray.flightTime));
}
