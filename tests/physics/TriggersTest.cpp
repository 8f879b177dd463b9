/*
 * Counts the enter, stay and exit messages heard by a trigger box and by the things that pass
 * through it, with recorders on both sides. A helper scene sets a gravity-free ball flying or at
 * rest, the world is stepped, and the counts are compared. Later tests change the scene while
 * messages are due: objects are switched off, destroyed or unloaded with their scene, some of them
 * from inside a callback.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace physics_test;

namespace {

// A ball that flies along x through a trigger box at the origin.
struct TriggerScene {
    World world{Quiet()};
    SceneObject& zone = Box(world, "Zone", Vec3(0), Vec3(2), true);
    Recorder& zoneSeen = zone.AddComponent<Recorder>();
    SceneObject& ball = world.CreateObject("Ball");
    // A pointer, since the recorder is only added in the constructor body and a reference could
    // not be bound that late.
    Recorder* ballSeen = nullptr;

    // With both arguments zero the ball rests at the zone's centre, and without gravity it stays
    // there until a test takes it away.
    TriggerScene(float startX, float speed) {
        ball.SetPosition(Vec3(startX, 0, 0));
        ball.AddComponent<SphereCollider>().radius = 0.25f;
        Rigidbody& rb = Body(ball);
        rb.useGravity = false;
        rb.SetVelocity(Vec3(speed, 0, 0));
        ballSeen = &ball.AddComponent<Recorder>();
    }
};

}  // namespace

TEST(physics_triggers, EnterStayAndExitArriveOnceEachToBothSidesEvenToASwitchedOffComponent) {
    TriggerScene s(-3, 3);
    // Disabling the component must not cost it its messages: the zone's counts below are read from
    // this very recorder.
    s.zoneSeen.SetEnabled(false);
    RunFor(s.world, 3);
    EXPECT_EQ(s.zoneSeen.Count("Enter:Ball"), 1);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 1);
    EXPECT_GT(s.zoneSeen.Count("Stay:Ball"), 10);
    EXPECT_EQ(s.ballSeen->Count("Enter:Zone"), 1);
    EXPECT_EQ(s.ballSeen->Count("Exit:Zone"), 1);
    ASSERT_FALSE(s.zoneSeen.seen.empty());
    EXPECT_EQ(s.zoneSeen.seen.front(), "Enter:Ball");
    EXPECT_EQ(s.zoneSeen.seen.back(), "Exit:Ball");
    EXPECT_EQ(s.zoneSeen.Count("Collision:Ball"), 0);
    // -3 m plus 3 s at 3 m/s gives 6 m only if nothing slowed the ball.
    EXPECT_NEAR(s.ball.position().x, 6.0f, 0.1f);  // a trigger does not block
}

TEST(physics_triggers, AnObjectSwitchedOffInsideATriggerLeavesIt) {
    TriggerScene s(0, 0);
    RunFor(s.world, 0.2f);
    ASSERT_EQ(s.zoneSeen.Count("Enter:Ball"), 1);
    s.ball.SetActive(false);
    s.world.Step(kFrame);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 1);
    // More steps show that the exit is not sent again while the ball stays off.
    RunFor(s.world, 0.2f);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 1);
    // Coming back inside the zone counts as a fresh enter, so the total goes from 1 to 2.
    s.ball.SetActive(true);
    RunFor(s.world, 0.2f);
    EXPECT_EQ(s.zoneSeen.Count("Enter:Ball"), 2);
}

TEST(physics_triggers, AnObjectDestroyedInsideATriggerLeavesIt) {
    TriggerScene s(0, 0);
    RunFor(s.world, 0.2f);
    s.world.Destroy(s.ball);
    s.world.Step(kFrame);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 1);
    RunFor(s.world, 0.2f);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 1);
}

TEST(physics_triggers, ATriggerSwitchedOffTellsWhatWasInside) {
    TriggerScene s(0, 0);
    RunFor(s.world, 0.2f);
    s.zone.SetActive(false);
    s.world.Step(kFrame);
    EXPECT_EQ(s.ballSeen->Count("Exit:Zone"), 1);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 0);  // an inactive object hears nothing
}

// Switches its own object off, and destroys the other, on the first enter it hears.
class Disruptor : public Behaviour<Disruptor> {
  public:
    static constexpr const char* kClassName = "Disruptor";
    static void Describe(ClassBuilder<Disruptor>&) {}
    int enters = 0;
    // Both changes are made while the enter is still being delivered, which is what the test below
    // needs the world to cope with.
    void OnTriggerEnter(SceneObject& other) override {
        ++enters;
        world().Destroy(other);
        object().SetActive(false);
    }
};

TEST(physics_triggers, AReactionThatSwitchesObjectsOffDoesNotDisturbTheOthers) {
    TriggerScene s(-1.5f, 3);
    auto& d = s.zone.AddComponent<Disruptor>();
    // Added after the disruptor, so the zone still has a listener left when the disruptor switches
    // the object off in mid-delivery.
    s.zone.AddComponent<Recorder>();
    RunFor(s.world, 1);
    EXPECT_EQ(d.enters, 1);
    EXPECT_EQ(s.zoneSeen.Count("Enter:Ball"), 1);  // the recorder before the disruptor heard it
    EXPECT_EQ(s.world.Find("Ball"), nullptr);
}

TEST(physics_triggers, ACharacterControllerIsSeenByTriggers) {
    World world(Quiet());
    Floor(world);
    SceneObject& zone = Box(world, "Zone", Vec3(0, 1, 3), Vec3(2), true);
    auto& seen = zone.AddComponent<Recorder>();
    SceneObject& player = world.CreateObject("Player");
    auto& cc = player.AddComponent<CharacterController>();
    auto& playerSeen = player.AddComponent<Recorder>();
    // Moves of 0.05 m add up to 6 m along z, right through the zone centred at z = 3; the small
    // downward part keeps the controller pressed to the floor.
    for (int i = 0; i < 120; ++i) {
        cc.Move(Vec3(0, -0.1f, 0.05f));
        world.Step(kFrame);
    }
    EXPECT_EQ(seen.Count("Enter:Player"), 1);
    EXPECT_EQ(seen.Count("Exit:Player"), 1);
    EXPECT_EQ(playerSeen.Count("Enter:Zone"), 1);
}

// Switches off whatever leaves it.
class Bouncer : public Behaviour<Bouncer> {
  public:
    static constexpr const char* kClassName = "Bouncer";
    static void Describe(ClassBuilder<Bouncer>&) {}
    int exits = 0;
    void OnTriggerExit(SceneObject& other) override {
        ++exits;
        other.SetActive(false);
    }
};

TEST(physics_triggers, AReactionToADestroyedObjectLeavingMayStillTouchThatObject) {
    TriggerScene s(0, 0);
    // With two colliders on the ball, the zone still has to report one exit for the object, not
    // one for each collider.
    s.ball.AddComponent<BoxCollider>().size = Vec3(0.3f);
    auto& bouncer = s.zone.AddComponent<Bouncer>();
    RunFor(s.world, 0.2f);
    s.world.Destroy(s.ball);
    s.world.Step(kFrame);
    EXPECT_EQ(bouncer.exits, 1);
    EXPECT_EQ(s.zoneSeen.Count("Exit:Ball"), 1);
    RunFor(s.world, 0.2f);
    EXPECT_EQ(s.world.Find("Ball"), nullptr);
}

namespace {

// A zone whose leaving puts away a sign elsewhere in the scene, as a level's zones do.
class SignZone : public Behaviour<SignZone> {
  public:
    static constexpr const char* kClassName = "SignZone";
    ObjectRef sign;
    int left = 0;
    void OnTriggerExit(SceneObject&) override {
        ++left;
        sign->SetActive(false);
    }
};

}  // namespace

TEST(physics_triggers, AWholeSceneThatGoesDoesNotReactToItsOwnGoing) {
    World world(Quiet());
    SignZone* zone = nullptr;
    // The builder runs at each load and writes zone anew, so the final check reads the zone of the
    // second room.
    world.RegisterScene("Room", [&](World& w) {
        SceneObject& sign = w.CreateObject("Sign");
        zone = &Box(w, "Zone", Vec3(0), Vec3(2), true).AddComponent<SignZone>();
        zone->sign = sign;
        SceneObject& ball = w.CreateObject("Ball");
        ball.AddComponent<SphereCollider>().radius = 0.25f;
        Body(ball).useGravity = false;
    });
    world.RegisterScene("Empty", [](World&) {});
    world.LoadSceneNow("Room");
    RunFor(world, 0.2f);
    // The sign may go before the zone hears the ball go: a reaction then would find nothing.
    world.LoadSceneNow("Empty");
    RunFor(world, 0.2f);
    EXPECT_EQ(world.sceneName(), "Empty");
    world.LoadSceneNow("Room");
    RunFor(world, 0.2f);
    SceneObject* sign = world.Find("Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_EQ(zone->left, 0);
}
