/*
 * Checks that Instantiate copies an object's collider and body together with the field values set
 * on them, without stepping the world or simulating anything.
 */
#include <gtest/gtest.h>

#include "platform/Physics.h"
#include "platform/Scene.h"

using namespace platform;

TEST(PhysicsApi, ComponentsAttachAndCopy) {
    World world;
    SceneObject& box = world.CreateObject("Box");
    box.AddComponent<BoxCollider>().size = Vec3(2.0f);
    box.AddComponent<Rigidbody>().mass = 3;
    SceneObject& copy = world.Instantiate(box);
    ASSERT_NE(copy.GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(copy.GetComponent<BoxCollider>()->size, Vec3(2.0f));
    EXPECT_EQ(copy.GetComponent<Rigidbody>()->mass, 3);
}
