/*
 * Checks how rigid bodies fall, collide, take forces, sleep and wake, and that the simulation
 * repeats exactly. Each test builds its own quiet World, places boxes or spheres in it, steps it,
 * and compares positions, velocities or the contacts a Recorder counted. The floor's top lies at
 * height 0, so a resting body's expected height is half its own: 0.5 for a unit box. Positions set
 * by code and changed fields have to reach the simulation with no further call, which several
 * tests depend on.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace physics_test;

TEST(physics_bodies, ABoxFallsAndComesToRestOnTheFloor) {
    World world(Quiet());
    Floor(world);
    SceneObject& box = Box(world, "Box", Vec3(0, 3, 0), Vec3(1));
    Rigidbody& rb = Body(box);
    RunFor(world, 0.2f);
    EXPECT_LT(box.position().y, 3.0f);
    // Speed is checked as well as height, so the box must really be accelerating and not just be
    // placed lower.
    EXPECT_LT(rb.velocity().y, -1.0f);
    RunFor(world, 3);
    EXPECT_NEAR(box.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f);
}

TEST(physics_bodies, AFallingBoxReportsOneCollisionToItselfAndTheFloor) {
    World world(Quiet());
    SceneObject& floor = Floor(world);
    auto& floorSeen = floor.AddComponent<Recorder>();
    SceneObject& box = Box(world, "Box", Vec3(0, 2, 0), Vec3(1));
    Body(box);
    auto& boxSeen = box.AddComponent<Recorder>();
    RunFor(world, 3);
    // The box lies on the floor for many steps, yet each side hears of the contact once, under the
    // other's name.
    EXPECT_EQ(boxSeen.Count("Collision:Floor"), 1);
    EXPECT_EQ(floorSeen.Count("Collision:Box"), 1);
}

TEST(physics_bodies, AnImpulseActsAtOnceAndAForceForOneStepOnly) {
    World world(Quiet());
    SceneObject& a = Box(world, "A", Vec3(0, 5, 0), Vec3(1));
    SceneObject& b = Box(world, "B", Vec3(5, 5, 0), Vec3(1));
    Rigidbody& ra = Body(a, 2);
    Rigidbody& rbB = Body(b, 2);
    ra.useGravity = rbB.useGravity = false;
    // One frame runs first, so the bodies have been through a step with gravity off before
    // anything pushes them.
    world.Step(kFrame);

    ra.AddForce(Vec3(10, 0, 0), ForceMode::Impulse);
    // 10 over a mass of 2 gives 5 m/s, and it must be readable before any step runs.
    EXPECT_NEAR(ra.velocity().x, 5.0f, 1e-4f);
    rbB.AddForce(Vec3(10, 0, 0), ForceMode::Force);
    // A plain force waits for the next fixed step, so nothing shows yet.
    EXPECT_NEAR(rbB.velocity().x, 0.0f, 1e-6f);
    world.Step(FrameTime::fixedDeltaTime);
    EXPECT_NEAR(rbB.velocity().x, 10.0f / 2 * FrameTime::fixedDeltaTime, 1e-4f);
    world.Step(FrameTime::fixedDeltaTime);
    // The same 0.1 m/s as after the first step, 10 / 2 * 0.02: the force was used up and is not
    // applied again.
    EXPECT_NEAR(rbB.velocity().x, 0.1f, 1e-4f);

    rbB.AddForce(Vec3(0, 3, 0), ForceMode::VelocityChange);
    // A velocity change ignores mass; divided by the mass of 2 it would give 1.5.
    EXPECT_NEAR(rbB.velocity().y, 3.0f, 1e-4f);
    ra.AddForce(Vec3(0, 1, 0), ForceMode::Acceleration);
    world.Step(FrameTime::fixedDeltaTime);
    // An acceleration ignores mass too; as a force the same push would give only half this speed.
    EXPECT_NEAR(ra.velocity().y, FrameTime::fixedDeltaTime, 1e-4f);
}

TEST(physics_bodies, AKinematicBodyStaysWhereCodePutsItAndLiftsWhatRestsOnIt) {
    World world(Quiet());
    SceneObject& platform = Box(world, "Platform", Vec3(0, 0, 0), Vec3(4, 0.5f, 4));
    Body(platform).isKinematic = true;
    // The platform is 0.5 thick, so its top is at 0.25, and a unit crate resting on it has its
    // centre at 0.75.
    SceneObject& crate = Box(world, "Crate", Vec3(0, 0.75f, 0), Vec3(1));
    Body(crate);
    RunFor(world, 1);
    EXPECT_NEAR(platform.position().y, 0.0f, 1e-6f);
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 1/60 m raise the platform by 1 m, which should carry the crate from 0.75
        // to 1.75.
        platform.SetPosition(platform.position() + Vec3(0, 1.0f / 60, 0));
        world.Step(kFrame);
    }
    RunFor(world, 0.5f);
    EXPECT_NEAR(platform.position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(crate.position().y, 1.75f, 0.05f);
}

TEST(physics_bodies, NothingMovesWhileTimeStandsStill) {
    World world(Quiet());
    SceneObject& box = Box(world, "Box", Vec3(0, 3, 0), Vec3(1));
    Body(box);
    world.SetTimeScale(0);
    RunFor(world, 1);
    // Compared without a tolerance: with time stopped, not even a tiny drift is allowed.
    EXPECT_EQ(box.position(), Vec3(0, 3, 0));
    world.SetTimeScale(1);
    RunFor(world, 0.1f);
    EXPECT_LT(box.position().y, 3.0f);
}

TEST(physics_bodies, BodyFieldsTakeEffectWhenChanged) {
    World world(Quiet());
    SceneObject& box = Box(world, "Box", Vec3(0, 3, 0), Vec3(1));
    Rigidbody& rb = Body(box);
    rb.useGravity = false;
    RunFor(world, 0.5f);
    EXPECT_NEAR(box.position().y, 3.0f, 1e-5f);
    // The body has hung still for half a second by now, so switching gravity back on must also set
    // a motionless body moving.
    rb.useGravity = true;
    RunFor(world, 0.5f);
    EXPECT_LT(box.position().y, 2.5f);
    rb.isKinematic = true;
    RunFor(world, 0.1f);
    // The height is taken a little after the switch to kinematic, and from then on it must not
    // change at all.
    float y = box.position().y;
    RunFor(world, 0.5f);
    EXPECT_EQ(box.position().y, y);
}

TEST(physics_bodies, ADraggedBodySlowsDown) {
    World world(Quiet());
    SceneObject& box = Box(world, "Box", Vec3(0, 3, 0), Vec3(1));
    Rigidbody& rb = Body(box);
    rb.useGravity = false;
    rb.drag = 5;
    rb.SetVelocity(Vec3(10, 0, 0));
    world.Step(FrameTime::fixedDeltaTime);
    // One step of 0.02 s gives 10 / 1.1, about 9.09. The tolerance is tight enough to tell this
    // from 10 * (1 - 0.1), which is 9.0.
    EXPECT_NEAR(rb.velocity().x, 10.0f / (1 + 5 * FrameTime::fixedDeltaTime), 0.02f);
}

// The world is made inside the lambda, so both runs start from nothing. Twelve boxes dropped off
// centre and turned make many contacts, and all the positions and rotations must match bit for
// bit.
TEST(physics_bodies, TwoRunsOfTheSameSceneEndInTheSamePose) {
    auto play = [] {
        World world(Quiet());
        Floor(world);
        std::vector<SceneObject*> boxes;
        for (int i = 0; i < 12; ++i) {
            SceneObject& b =
                Box(world, "B", Vec3(0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 2)), Vec3(1));
            b.SetRotation(Euler(0, 17.0f * i, 0));
            Body(b);
            boxes.push_back(&b);
        }
        RunFor(world, 4);
        std::vector<float> pose;
        for (auto* b : boxes) {
            Vec3 p = b->position();
            Quat q = b->rotation();
            pose.insert(pose.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return pose;
    };
    EXPECT_EQ(play(), play());
}

TEST(physics_bodies, ACopiedBodyFallsOnItsOwn) {
    World world(Quiet());
    Floor(world);
    SceneObject& box = Box(world, "Box", Vec3(0, 1, 0), Vec3(1));
    Body(box);
    // The copy starts 3 m to the side, clear of the original, so it can reach the floor only if it
    // has a body of its own.
    SceneObject& copy = world.Instantiate(box, Vec3(3, 4, 0), Identity());
    RunFor(world, 3);
    EXPECT_NEAR(box.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(copy.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(copy.position().x, 3.0f, 0.05f);
}

TEST(physics_bodies, AHeldBodyLetGoAndThrownInTheSameFrameFlies) {
    World world(Quiet());
    SceneObject& ball = world.CreateObject("Ball");
    ball.SetPosition(Vec3(0, 2, 0));
    ball.AddComponent<SphereCollider>().radius = 0.1f;
    Rigidbody& rb = Body(ball, 0.5f);
    rb.isKinematic = true;
    RunFor(world, 0.5f);
    EXPECT_EQ(ball.position(), Vec3(0, 2, 0));

    // No step runs between clearing the flag and the impulse, so AddForce has to see the new
    // value; treated as still kinematic, the ball would not take the 5 / 0.5 = 10 m/s.
    rb.isKinematic = false;
    rb.AddForce(Vec3(0, 0, 5), ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().z, 10.0f, 1e-4f);
    RunFor(world, 0.1f);
    EXPECT_GT(ball.position().z, 0.8f);
}

TEST(physics_bodies, ABodyAtRestMovedByCodeStaysWhereItWasPut) {
    World world(Quiet());
    Floor(world);
    SceneObject& box = Box(world, "Box", Vec3(0, 0.5f, 0), Vec3(1));
    Body(box);
    RunFor(world, 4);  // long enough to fall asleep
    box.SetPosition(Vec3(3, 0.5f, 0));
    RunFor(world, 0.5f);
    EXPECT_NEAR(box.position().x, 3.0f, 0.01f);
    // The ray comes straight down at the new place and must meet the box before the floor, which
    // shows that the collider moved along with the object.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, Vec3(3, 5, 0), Vec3(0, -1, 0), 10, hit));
    EXPECT_EQ(hit.object, &box);
}

TEST(physics_bodies, ABodyIsNotPushedByCollidersHangingUnderIt) {
    World world(Quiet());
    Floor(world);
    SceneObject& cart = Box(world, "Cart", Vec3(0, 0.5f, 0), Vec3(1));
    Body(cart);
    SceneObject& flag =
        Box(world, "Flag", Vec3(0, 0.9f, 0), Vec3(0.2f, 1, 0.2f));  // inside the cart
    // The flag has no body of its own, so under the cart its collider belongs to the cart's body.
    // Taken as a separate obstacle, it would overlap the cart from 0.4 to 1.0 and push it away.
    flag.SetParent(&cart);
    auto& seen = cart.AddComponent<Recorder>();
    RunFor(world, 2);
    EXPECT_NEAR(cart.position().x, 0.0f, 0.01f);
    EXPECT_NEAR(cart.position().y, 0.5f, 0.03f);
    EXPECT_EQ(seen.Count("Collision:Flag"), 0);
}

TEST(physics_bodies, ABodyOfSeveralCollidersThatRocksAsItLandsReportsOneCollision) {
    World world(Quiet());
    SceneObject& floor = Floor(world);
    auto& seen = floor.AddComponent<Recorder>();
    SceneObject& dumbbell = world.CreateObject("Dumbbell");
    dumbbell.SetPosition(Vec3(0, 2, 0));
    // The tilt makes one end land first, about 0.35 m ahead of the other, so contact passes
    // between the two spheres while the body rocks. It must still count as one collision.
    dumbbell.SetRotation(Euler(0, 0, 10));
    for (float x : {-1.0f, 1.0f}) {
        auto& end = dumbbell.AddComponent<SphereCollider>();
        end.center = Vec3(x, 0, 0);
        end.radius = 0.3f;
    }
    Body(dumbbell);
    RunFor(world, 3);
    EXPECT_NEAR(dumbbell.position().y, 0.3f, 0.03f);
    EXPECT_EQ(seen.Count("Collision:Dumbbell"), 1);
}

TEST(physics_bodies, ABodyAtRestFallsWhenWhatHoldsItUpGoesAwayOrMoves) {
    struct Case {
        const char* name;
        // One way of taking the support away. Nothing touches the book itself, so the change to
        // the shelf has to wake it.
        void (*change)(SceneObject& shelf);
    };
    const Case cases[] = {
        {"switched off", [](SceneObject& shelf) { shelf.SetActive(false); }},
        {"collider switched off",
         [](SceneObject& s) { s.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"destroyed", [](SceneObject& shelf) { shelf.world().Destroy(shelf); }},
        {"moved away by code", [](SceneObject& shelf) { shelf.SetPosition(Vec3(10, 1, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world(Quiet());
        Floor(world);
        SceneObject& shelf = Box(world, "Shelf", Vec3(0, 1, 0), Vec3(2, 0.2f, 2));
        SceneObject& book = Box(world, "Book", Vec3(0, 1.2f, 0), Vec3(0.3f, 0.2f, 0.4f));
        Body(book);
        RunFor(world, 4);  // asleep by now
        // Shows that the book really lay on the shelf, whose top is at 1.1, before the shelf
        // changes; without this the final height would prove little.
        ASSERT_NEAR(book.position().y, 1.2f, 0.02f);
        c.change(shelf);
        RunFor(world, 2);
        EXPECT_NEAR(book.position().y, 0.1f, 0.03f);
    }
}

namespace {

// Boxes dropped onto each other at an angle, so the order Bullet meets their pairs in shows.
void Pile(World& world) {
    Floor(world);
    for (int i = 0; i < 6; ++i) {
        // The numbered names let PileAfter find each box again once the scene is loaded.
        SceneObject& box = Box(world, "Box" + std::to_string(i),
                               Vec3(0.3f * (i % 2), 0.6f + 1.1f * i, 0.2f * (i % 3)), Vec3(1));
        box.SetRotation(Euler(10.0f * i, 25.0f * i, 5.0f));
        Body(box);
    }
}

// Loads the pile afresh, runs it for two seconds and returns the box positions in the order of
// their numbers, so two results can be compared directly.
std::vector<Vec3> PileAfter(World& world) {
    world.LoadSceneNow("Pile");
    RunFor(world, 2);
    std::vector<Vec3> where;
    for (int i = 0; i < 6; ++i) where.push_back(world.Find("Box" + std::to_string(i))->position());
    return where;
}

}  // namespace

// A scene moves the same whatever scenes came before it in the world: none of theirs is left.
TEST(physics_bodies, AScenesBodiesMoveAsInAFreshWorldAfterOtherScenes) {
    World fresh(Quiet());
    fresh.RegisterScene("Pile", Pile);
    const std::vector<Vec3> alone = PileAfter(fresh);

    World used(Quiet());
    used.RegisterScene("Pile", Pile);
    used.RegisterScene("Other", [](World& w) {
        Floor(w);
        for (int i = 0; i < 20; ++i)
            Body(Box(w, "Crate" + std::to_string(i), Vec3(i, 1, -i), Vec3(0.5f)));
    });
    used.LoadSceneNow("Other");
    RunFor(used, 1);
    // This result is dropped on purpose: the pile compared below is then a second load, with other
    // scenes both before and between.
    PileAfter(used);
    used.LoadSceneNow("Other");
    RunFor(used, 0.5f);
    // Exact equality, since even a changed order of contact pairs would show up in where the boxes
    // end.
    EXPECT_EQ(PileAfter(used), alone);
}
