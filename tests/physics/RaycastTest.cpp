/*
 * Checks what Physics::Raycast hits, what it passes through and how it fills RaycastHit, using
 * boxes, a sphere, a character and a triangle mesh. When code moves an object, the tests run a
 * Step or call Physics::SyncTransforms before casting, so that the ray meets it at its new place.
 * A miss is visible both in the returned bool and in the cleared hit.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace physics_test;

namespace {

// Along +z from the origin: a trigger at 2, a box at 5 (front face 4.5), a box at 9.
struct RayScene {
    // world is declared first because the boxes are created in it. The references stay valid as
    // long as the scene does.
    World world{Quiet()};
    SceneObject& zone = Box(world, "Zone", Vec3(0, 0, 2), Vec3(1), true);
    SceneObject& nearBox = Box(world, "Near", Vec3(0, 0, 5), Vec3(1));
    SceneObject& farBox = Box(world, "Far", Vec3(0, 0, 9), Vec3(1));
    RayScene() { world.Step(kFrame); }
};

}  // namespace

TEST(physics_raycast, FindsTheNearestSolidColliderWithinReach) {
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        float reach;
        const char* expected;  // null: no hit
        float distance;
    };
    // Distances are in world units whatever the direction's length, so (0, 0, 7) still gives 4.5.
    // From z = 6 the far box's front face at 8.5 is 2.5 away, and from z = 12 its back face at 9.5
    // is also 2.5 away. A zero direction or zero reach must count as a miss, while an infinite
    // reach is allowed.
    const Case cases[] = {
        {"through the trigger to the near box", Vec3(0), Vec3(0, 0, 1), 100, "Near", 4.5f},
        {"a direction that is not unit length", Vec3(0), Vec3(0, 0, 7), 100, "Near", 4.5f},
        {"too short to reach", Vec3(0), Vec3(0, 0, 1), 4.4f, nullptr, 0},
        {"just long enough", Vec3(0), Vec3(0, 0, 1), 4.6f, "Near", 4.5f},
        {"from between the boxes", Vec3(0, 0, 6), Vec3(0, 0, 1), 100, "Far", 2.5f},
        {"backwards", Vec3(0, 0, 12), Vec3(0, 0, -1), 100, "Far", 2.5f},
        {"past everything", Vec3(3, 0, 0), Vec3(0, 0, 1), 100, nullptr, 0},
        {"no direction", Vec3(0), Vec3(0), 100, nullptr, 0},
        {"no reach", Vec3(0), Vec3(0, 0, 1), 0, nullptr, 0},
        {"endless reach", Vec3(0), Vec3(0, 0, 1), std::numeric_limits<float>::infinity(), "Near",
         4.5f},
    };
    // One scene serves all the cases, as casting changes nothing in it; each case gets a fresh
    // hit.
    RayScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool found = Physics::Raycast(s.world, c.origin, c.direction, c.reach, hit);
        if (!c.expected) {
            EXPECT_FALSE(found);
            EXPECT_EQ(hit.object, nullptr);
            continue;
        }
        // Stops the test here on a miss, before hit.object is dereferenced below.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.object->name(), c.expected);
        EXPECT_EQ(hit.collider, hit.object->GetComponent<BoxCollider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The point must lie on the ray at the given distance, so the direction is normalised
        // before scaling. The normal must face back along the ray, hence a dot product of -1.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)),
                    0, 1e-3f);
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.direction)), -1.0f, 1e-3f);
    }
}

TEST(physics_raycast, SkipsSwitchedOffCollidersInactiveObjectsAndWhatItIsToldToIgnore) {
    RayScene s;
    RaycastHit hit;
    // No step runs between switching and casting, so the change must count at once.
    s.nearBox.GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(s.world, Vec3(0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object, &s.farBox);
    s.nearBox.GetComponent<BoxCollider>()->SetEnabled(true);
    s.farBox.SetActive(false);
    // The ray starts behind the near box, leaving the inactive far box as the only thing it could
    // have met.
    EXPECT_FALSE(Physics::Raycast(s.world, Vec3(0, 0, 6), Vec3(0, 0, 1), 100, hit));

    SceneObject& child = Box(s.world, "Child", Vec3(0, 0, 1), Vec3(0.5f));
    child.SetParent(&s.zone);
    ASSERT_TRUE(Physics::Raycast(s.world, Vec3(0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object, &child);
    // Ignoring an object also ignores its children, so the ray passes Child. Zone itself is a
    // trigger and would not stop it anyway, which makes the near box the next hit.
    ASSERT_TRUE(Physics::Raycast(s.world, Vec3(0), Vec3(0, 0, 1), 100, hit, &s.zone));
    EXPECT_EQ(hit.object, &s.nearBox);
}

TEST(physics_raycast, HitsAnObjectMovedByCodeWhereItIsNow) {
    RayScene s;
    RaycastHit hit;
    s.nearBox.SetPosition(Vec3(5, 0, 5));
    s.world.Step(kFrame);
    ASSERT_TRUE(Physics::Raycast(s.world, Vec3(5, 0, 0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object, &s.nearBox);
    // The old place must be empty. A reach of 4 from z = 3 ends at 7, short of the far box's face
    // at 8.5, so that box cannot be hit by mistake.
    EXPECT_FALSE(Physics::Raycast(s.world, Vec3(0, 0, 3), Vec3(0, 0, 1), 4, hit));

    // Moved and cast at within one frame: the cast asks for the new place first.
    s.farBox.SetPosition(Vec3(-5, 0, 9));
    Physics::SyncTransforms(s.world);
    ASSERT_TRUE(Physics::Raycast(s.world, Vec3(-5, 0, 0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object, &s.farBox);

    // A parent moved by code carries its child's collider.
    SceneObject& holder = s.world.CreateObject("Holder");
    SceneObject& held = Box(s.world, "Held", Vec3(0, 0, 3), Vec3(0.5f));
    // The holder is still at the origin, so its later move up by 10 must carry the box to (0, 10,
    // 3), where the ray looks for it.
    held.SetParent(&holder);
    holder.SetPosition(Vec3(0, 10, 0));
    s.world.Step(kFrame);
    ASSERT_TRUE(Physics::Raycast(s.world, Vec3(0, 10, 0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object, &held);
}

TEST(physics_raycast, NamesTheColliderItHitOnABodyWithSeveral) {
    World world(Quiet());
    SceneObject& body = world.CreateObject("Body");
    body.SetPosition(Vec3(0, 0, 5));
    auto& front = body.AddComponent<BoxCollider>();
    front.center = Vec3(0, 1, 0);
    auto& back = body.AddComponent<SphereCollider>();
    back.center = Vec3(0, -1, 0);
    // Gravity is off so that the body stays at its height during the step and both rays still pass
    // through the collider centres.
    Body(body).useGravity = false;
    world.Step(kFrame);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, Vec3(0, 1, 0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.collider, &front);
    ASSERT_TRUE(Physics::Raycast(world, Vec3(0, -1, 0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.collider, &back);
    // The sphere is centred at z = 5, and its default radius of 0.5 brings the front to 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST(physics_raycast, HitsACharacterControllerUnlessItIsIgnored) {
    World world(Quiet());
    SceneObject& player = world.CreateObject("Player");
    player.SetPosition(Vec3(0, 0, 5));
    player.AddComponent<CharacterController>();
    SceneObject& eyes = world.CreateObject("Eyes", &player);
    eyes.SetLocalPosition(Vec3(0, 1.6f, 0));
    Box(world, "Wall", Vec3(0, 1.6f, 10), Vec3(4, 4, 1));
    world.Step(kFrame);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, Vec3(0, 1, 0), Vec3(0, 0, 1), 100, hit));
    EXPECT_EQ(hit.object, &player);
    // A character is reported by its object alone, with no collider, so callers must check
    // hit.collider before using it.
    EXPECT_EQ(hit.collider, nullptr);
    // The eyes lie inside the player's own capsule. Passing the player as the ignored object lets
    // the ray leave it and reach the wall.
    ASSERT_TRUE(Physics::Raycast(world, eyes.position(), Vec3(0, 0, 1), 100, hit, &player));
    EXPECT_EQ(hit.object->name(), "Wall");
}

TEST(physics_raycast, FindsNothingInAWorldWithoutPhysics) {
    World world(Quiet());
    RaycastHit hit;
    // An old value is planted here to show that a miss resets the hit instead of leaving earlier
    // data in it.
    hit.distance = 3;
    EXPECT_FALSE(Physics::Raycast(world, Vec3(0), Vec3(0, 0, 1), 10, hit));
    EXPECT_EQ(hit.distance, 0);
}

TEST(physics_raycast, HitsTheTrianglesOfAMeshCollider) {
    World world(Quiet());
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh->indices = {0, 1, 2};
    SceneObject& o = world.CreateObject("Sheet");
    o.SetPosition(Vec3(0, 0, 3));
    // Doubling the scale moves the triangle's corners to (-2, -2), (2, -2) and (0, 2).
    o.SetLocalScale(Vec3(2));
    o.AddComponent<MeshCollider>().mesh = mesh;
    world.Step(kFrame);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, Vec3(0, 0, 0), Vec3(0, 0, 1), 10, hit));
    EXPECT_EQ(hit.object, &o);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // At y = -1.5 the scaled triangle reaches out to x = 1.75, so 1.5 is inside. The unscaled one
    // ends at y = -1 and would be missed.
    EXPECT_TRUE(Physics::Raycast(world, Vec3(1.5f, -1.5f, 0), Vec3(0, 0, 1), 10, hit));  // scaled
    EXPECT_FALSE(Physics::Raycast(world, Vec3(2.5f, 2.5f, 0), Vec3(0, 0, 1), 10, hit));
}
