/*
 * Exercises CharacterController::Move on floors, walls, steps, ramps and carried objects. The
 * controller does not fall by itself, so Walker adds a downward part to each move, as a player's
 * code would. The object's position marks the feet, at y = 0 on the floor, and the expected
 * stopping places follow from a capsule of radius 0.5 and, until a test changes it, height 2.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace physics_test;

namespace {

constexpr float kFall = -0.1f;  // metres a frame of gravity the player's code would add

// The members are built in the order written, so world must stay first: the others are created in
// it and refer into it. One frame has already run when a test begins.
struct Walker {
    World world{Quiet()};
    SceneObject& floor = Floor(world);
    SceneObject& player = world.CreateObject("Player");
    CharacterController& cc = player.AddComponent<CharacterController>();
    unsigned flags = None;

    Walker() { world.Step(kFrame); }
    // Walks `frames` frames, `step` metres a frame, as a player holding a direction would.
    void Walk(const Vec3& step, int frames) {
        // The flags are gathered over the whole walk, so touching a wall in one frame still shows
        // at the end; each new walk starts clean.
        flags = None;
        for (int i = 0; i < frames; ++i) {
            flags |= cc.Move(step + Vec3(0, kFall, 0));
            world.Step(kFrame);
        }
    }
};

// A ramp `degrees` steep rising along +z, its foot at z = 1 on the floor.
SceneObject& Ramp(World& world, float degrees) {
    // n is the slope's upward normal and along points uphill. From the foot, the box centre lies
    // half the thickness (0.1) below the surface and half the length (5) up the slope. At 30
    // degrees that is about (0, 2.36, 5.38).
    float t = glm::radians(degrees);
    Vec3 n(0, std::cos(t), -std::sin(t));
    Vec3 along(0, std::sin(t), std::cos(t));
    // The foot sits 5 cm under the floor's top, so the ramp's edge makes no small step of its own.
    Vec3 foot(0, -0.05f, 1);
    SceneObject& ramp = Box(world, "Ramp", foot - n * 0.1f + along * 5.0f, Vec3(4, 0.2f, 10));
    ramp.SetRotation(Euler(-degrees, 0, 0));
    return ramp;
}

}  // namespace

TEST(physics_character_controller, IsGroundedOnTheFloorAndNotInTheAir) {
    Walker w;
    w.cc.Move(Vec3(0, kFall, 0));
    EXPECT_TRUE(w.cc.isGrounded());
    EXPECT_NEAR(w.player.position().y, 0.0f, 0.02f);

    w.player.SetPosition(Vec3(0, 5, 0));
    EXPECT_EQ(w.cc.Move(Vec3(0, kFall, 0)), None);
    EXPECT_FALSE(w.cc.isGrounded());
    EXPECT_NEAR(w.player.position().y, 5 + kFall, 1e-4f);

    // The walk can drop 120 * 0.1 = 12 m, more than the 4.9 m left to the floor.
    w.Walk(Vec3(0), 120);
    EXPECT_TRUE(w.cc.isGrounded());
    EXPECT_NEAR(w.player.position().y, 0.0f, 0.02f);
}

TEST(physics_character_controller, SlidesAlongAWallItWalksIntoAndNeverPassesIt) {
    Walker w;
    Box(w.world, "Wall", Vec3(0, 1.5f, 3), Vec3(20, 3, 0.1f));  // front face at z = 2.95
    w.Walk(Vec3(0.05f, 0, 0.05f), 120);
    EXPECT_TRUE(w.flags & Sides);
    EXPECT_NEAR(w.player.position().z, 2.95f - 0.5f, 0.03f);
    // Unhindered, 120 moves of 0.05 would cover 6 m sideways.
    EXPECT_GT(w.player.position().x, 5.5f);  // kept going along the wall
    EXPECT_NEAR(w.player.position().y, 0.0f, 0.02f);

    // One move of 0.6 is six times the wall's thickness, so testing only the end position could
    // jump right over it.
    w.Walk(Vec3(0, 0, 0.6f), 30);  // fast, straight at it
    EXPECT_LT(w.player.position().z, 2.95f - 0.45f);
}

TEST(physics_character_controller, ClimbsAStepUpToItsStepOffsetAndNoHigher) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.25f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        Walker w;
        Box(w.world, "Step", Vec3(0, c.height / 2, 6), Vec3(4, c.height, 10));  // near face z = 1
        // The 60 moves cover 3 m if the step is climbed. If not, the capsule stops its radius
        // short of the face, at 1 - 0.5 = 0.5.
        w.Walk(Vec3(0, 0, 0.05f), 60);
        if (c.climbs) {
            EXPECT_NEAR(w.player.position().z, 3.0f, 0.05f);
            EXPECT_NEAR(w.player.position().y, c.height, 0.02f);
            EXPECT_TRUE(w.cc.isGrounded());
        } else {
            EXPECT_NEAR(w.player.position().z, 0.5f, 0.03f);
            EXPECT_NEAR(w.player.position().y, 0.0f, 0.02f);
            EXPECT_TRUE(w.flags & Sides);
        }
    }
}

TEST(physics_character_controller, WalksUpASlopeWithinItsLimitAndNotASteeperOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{30, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        Walker w;
        Ramp(w.world, c.degrees);
        w.Walk(Vec3(0, 0, 0.05f), 100);
        float z = w.player.position().z;
        if (c.climbs) {
            EXPECT_GT(z, 4.5f);
            // The height of the ramp under the player's centre. The round bottom touches the slope
            // off-centre and hangs about 0.5 * (1 / cos 30° - 1) = 0.08 above this point, which
            // the tolerance covers.
            float surface = -0.05f + (z - 1) * std::tan(glm::radians(c.degrees));
            EXPECT_NEAR(w.player.position().y, surface, 0.15f);
            EXPECT_TRUE(w.cc.isGrounded());
        } else {
            EXPECT_LT(z, 1.0f);
            EXPECT_LT(w.player.position().y, 0.35f);
        }
    }
}

TEST(physics_character_controller, ReportsItsVelocityAndStopsMovingWhenSwitchedOff) {
    Walker w;
    w.Walk(Vec3(0), 5);
    w.cc.Move(Vec3(0.1f, 0, 0));
    // Velocity is the last move over the frame time: 0.1 m in 1/60 s is 6 m/s.
    EXPECT_NEAR(w.cc.velocity().x, 0.1f / w.world.time().deltaTime, 0.01f);
    w.cc.SetEnabled(false);
    Vec3 before = w.player.position();
    EXPECT_EQ(w.cc.Move(Vec3(1, 0, 0)), None);
    EXPECT_EQ(w.player.position(), before);
}

TEST(physics_character_controller, StandingInsideABoxItIsPushedOut) {
    Walker w;
    Box(w.world, "Crate", Vec3(0.8f, 0.5f, 0), Vec3(1));  // overlaps the capsule by 0.2
    // No sideways move is asked for, so a change in x can come only from resolving the overlap.
    // The crate's face is at 0.3, which puts the centre near -0.2.
    w.Walk(Vec3(0), 3);
    EXPECT_LT(w.player.position().x, -0.19f);
}

TEST(physics_character_controller, WhatItCarriesDoesNotStopIt) {
    Walker w;
    SceneObject& held = Box(w.world, "Held", Vec3(0, 1.2f, 0.7f), Vec3(0.4f));
    held.SetParent(&w.player);
    auto& heldSeen = held.AddComponent<Recorder>();
    // The box hangs right in front of the capsule, yet the full 40 * 0.05 = 2 m must be covered.
    w.Walk(Vec3(0, 0, 0.05f), 40);
    EXPECT_NEAR(w.player.position().z, 2.0f, 0.05f);
    EXPECT_EQ(heldSeen.Count("Collision:Player"), 0);
}

TEST(physics_character_controller, TakesItsSizeWhenCodeChangesIt) {
    Walker w;
    Box(w.world, "Beam", Vec3(0, 1.75f, 3), Vec3(4, 0.5f, 1));  // underside at 1.5
    w.Walk(Vec3(0, 0, 0.05f), 80);
    EXPECT_LT(w.player.position().z, 2.5f);  // two metres tall: the beam stops it
    w.player.SetPosition(Vec3(0, 0, 0));
    w.cc.height = 1.2f;
    // Half the new height keeps the feet at the object's position; the top is then at 1.2, clear
    // of the beam.
    w.cc.center = Vec3(0, 0.6f, 0);
    w.world.Step(kFrame);
    w.Walk(Vec3(0, 0, 0.05f), 80);
    EXPECT_GT(w.player.position().z, 3.5f);
}
