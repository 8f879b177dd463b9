/*
 * Checks how a Door opens, closes, makes its sounds and raises its events for each kind of motion.
 * Build registers and loads a scene with one door and a separate counter for each of its three
 * events, then fills the fixture's pointers, so it must run before anything else in a test.
 * Opening and closing are asked for by direct calls; Frames then advances the world at 60 steps a
 * second until the motion or the delayed closing is over.
 */
#include <gtest/gtest.h>

#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/Door.h"

using namespace platform;

namespace {

// Counts the calls its handlers receive.
class EventCounter : public Behaviour<EventCounter> {
  public:
    static constexpr const char* kClassName = "EventCounter";
    // Build binds the door's events by the strings "EventCounter" and "Count", so the name
    // registered here must match them.
    static void Describe(ClassBuilder<EventCounter>& c) { c.Op("Count", &EventCounter::Count); }
    int count = 0;
    void Count() { ++count; }
};

// The pointers stay null until Build has loaded the scene.
struct DoorScene : ::testing::Test {
    World world{Config()};
    SceneObject* door = nullptr;
    Door* component = nullptr;
    EventCounter* opened = nullptr;
    EventCounter* closed = nullptr;
    EventCounter* completed = nullptr;

    static WorldConfig Config() {
        WorldConfig c;
        c.echoLog = false;
        return c;
    }

    // A door resting at (1, 0, 2) turned 10 degrees, that opens towards (1, 0, 3) turned 100.
    void Build(Door::DoorActionType kind, float duration = 1) {
        // The kind and the duration are captured by value because the world keeps the builder
        // after Build returns, when references to its parameters would dangle.
        world.RegisterScene("Doors", [&, kind, duration](World& w) {
            SceneObject& frame = w.CreateObject("Frame");
            // The door hangs under a frame, and its start pose is set and later read in local
            // terms.
            SceneObject& d = w.CreateObject("Door", &frame);
            d.SetLocalPosition(Vec3(1, 0, 2));
            d.SetLocalRotation(Euler(0, 10, 0));
            auto& c = d.AddComponent<Door>();
            c._DoorActionType = kind;
            c.LerpDuration = duration;
            c.FromPosition = Vec3(50, 50, 50);  // the scene's pose wins over a stored one
            c.ToPosition = Vec3(1, 0, 3);
            c.ToRotation = Vec3(0, 100, 0);
            c.OpenSound = "open";
            c.CloseSound = "close";
            // Each event gets its own object and counter, so a count tells which event was raised.
            SceneObject& handlers = w.CreateObject("Handlers");
            c.OnOpen.Bind(handlers.AddComponent<EventCounter>().object(), "EventCounter", "Count");
            SceneObject& h2 = w.CreateObject("Handlers2");
            c.OnClose.Bind(h2.AddComponent<EventCounter>().object(), "EventCounter", "Count");
            SceneObject& h3 = w.CreateObject("Handlers3");
            c.OnOpenComplete.Bind(h3.AddComponent<EventCounter>().object(), "EventCounter",
                                  "Count");
        });
        // The objects exist only once the scene is loaded, so they are looked up after this call.
        world.LoadSceneNow("Doors");
        door = world.Find("Door");
        component = door->GetComponent<Door>();
        opened = world.Find("Handlers")->GetComponent<EventCounter>();
        closed = world.Find("Handlers2")->GetComponent<EventCounter>();
        completed = world.Find("Handlers3")->GetComponent<EventCounter>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // Build adds no AudioSource, so this relies on the door having one by the time a test asks.
    int Sounds() { return door->GetComponent<AudioSource>()->oneShotCount; }
    float YawDegrees() {
        // The yaw comes from the forward vector: facing +z gives 0 and facing +x gives 90. The
        // range runs from -180 to 180, so the 10 and 100 degrees used here need no wrapping.
        Vec3 f = Forward(door->localRotation());
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

// A kind of door with the parts of its pose that move and how often the completion event follows
// one opening.
struct KindCase {
    Door::DoorActionType kind;
    bool moves;
    bool turns;
    int completions;  // OnOpenComplete calls for one opening
};

class EachDoorKind : public DoorScene, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachDoorKind, opens_and_closes_with_its_motion_and_events) {
    const KindCase& k = GetParam();
    Build(k.kind);
    // The stored (50, 50, 50) has been replaced by the pose the door had in the scene.
    EXPECT_EQ(component->FromPosition, Vec3(1, 0, 2));
    EXPECT_NEAR(component->FromRotation.y, 10, 1e-3);

    component->OpenDoor();
    EXPECT_TRUE(component->isOpen);
    EXPECT_EQ(opened->count, 1);
    EXPECT_EQ(Sounds(), 1);
    // The motion counts as running as soon as the call returns, before any frame has passed.
    EXPECT_EQ(component->motionRunning(), k.moves || k.turns);
    // Seventy frames are about 1.17 s, enough for the motion of one second.
    Frames(70);
    EXPECT_FALSE(component->motionRunning());
    EXPECT_EQ(completed->count, k.completions);
    float z = door->localPosition().z;
    // The motion stops just short of its target. With the last pose at 59/60 of the way, z is
    // about 2.983 and the yaw about 98.5, hence the wide tolerances for the parts that move and
    // the tight ones for those that must not.
    EXPECT_NEAR(z, k.moves ? 3 : 2, k.moves ? 0.03 : 1e-5);
    EXPECT_NEAR(YawDegrees(), k.turns ? 100 : 10, k.turns ? 2.0 : 1e-3);

    component->CloseDoor();
    EXPECT_FALSE(component->isOpen);
    EXPECT_EQ(closed->count, 1);
    EXPECT_EQ(Sounds(), 2);
    Frames(70);
    EXPECT_NEAR(door->localPosition().z, 2, k.moves ? 0.03 : 1e-5);
    EXPECT_NEAR(YawDegrees(), 10, k.turns ? 2.0 : 1e-3);
    // Closing raises the same completion event as opening, so the count doubles.
    EXPECT_EQ(completed->count, 2 * k.completions);
}

// The completion event belongs to the kinds that turn; a door that only slides raises none.
INSTANTIATE_TEST_SUITE_P(
    Door, EachDoorKind,
    ::testing::Values(KindCase{Door::DoorActionType::Animation, false, false, 0},
                      KindCase{Door::DoorActionType::LerpPosition, true, false, 0},
                      KindCase{Door::DoorActionType::LerpRotation, false, true, 1},
                      KindCase{Door::DoorActionType::LerpPositionRotation, true, true, 1}));

TEST_F(DoorScene, a_second_open_does_nothing) {
    Build(Door::DoorActionType::Animation);
    component->OpenDoor();
    // This kind has no motion to wait for, so it is the open state that turns the second request
    // away.
    component->OpenDoor();
    EXPECT_EQ(opened->count, 1);
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(DoorScene, requests_during_a_motion_are_dropped_not_queued) {
    Build(Door::DoorActionType::LerpPosition);
    component->OpenDoor();
    Frames(20);
    // Twenty frames are a third of the one-second motion, so this request falls in the middle of
    // it.
    component->CloseDoor();
    EXPECT_TRUE(component->isOpen);
    EXPECT_EQ(closed->count, 0);
    Frames(50);
    // Nothing was queued: the door rests open.
    EXPECT_TRUE(component->isOpen);
    EXPECT_NEAR(door->localPosition().z, 3, 0.03);
}

TEST_F(DoorScene, the_first_motion_frame_shows_the_start_pose_and_it_does_not_snap) {
    Build(Door::DoorActionType::LerpPosition, 0.1f);
    component->OpenDoor();
    EXPECT_EQ(door->localPosition(), Vec3(1, 0, 2));
    // Ten frames outlast the 0.1 s. The last pose is at 0.0833 / 0.1 of the way, so z rests at
    // about 2.833 and not at 3.
    Frames(10);
    // The last pose is the one for the last elapsed time below the duration (5/60 s).
    EXPECT_NEAR(door->localPosition().z, 2 + (5.0f / 60) / 0.1f, 1e-3);
}

TEST_F(DoorScene, a_zero_duration_ends_at_once_without_moving) {
    // With no time to move in, the door stays at its start pose, yet it still reports completion.
    Build(Door::DoorActionType::LerpPositionRotation, 0);
    component->OpenDoor();
    EXPECT_FALSE(component->motionRunning());
    EXPECT_EQ(door->localPosition(), Vec3(1, 0, 2));
    EXPECT_EQ(completed->count, 1);
}

// A door's wanted tag and a visitor's own tag, with the open state expected at once and after four
// seconds.
struct TriggerCase {
    std::string tagTarget;
    std::string visitorTag;
    float duration;
    bool opens;
    bool openAfterFourSeconds;
};

class DoorTrigger : public DoorScene, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(DoorTrigger, opens_for_its_tag_and_closes_three_seconds_later) {
    const TriggerCase& t = GetParam();
    Build(Door::DoorActionType::LerpRotation, t.duration);
    component->tagTarget = t.tagTarget;
    SceneObject& visitor = world.CreateObject("Visitor");
    visitor.SetTag(t.visitorTag);
    // The handler is called directly, so no colliders or physics take part.
    component->OnTriggerEnter(visitor);
    EXPECT_EQ(component->isOpen, t.opens);
    // Four seconds reach past the closing at three. An opening of 3.5 s is still running at that
    // moment, so the request is dropped and the door stays open.
    Frames(4 * 60);
    EXPECT_EQ(component->isOpen, t.openAfterFourSeconds);
}

// The third row shows that an empty target tag does not open the door even for an untagged
// visitor.
INSTANTIATE_TEST_SUITE_P(
    Door, DoorTrigger,
    ::testing::Values(TriggerCase{"Enemy", "Enemy", 1, true, false},
                      TriggerCase{"Enemy", "Player", 1, false, false},
                      TriggerCase{"", "Untagged", 1, false, false},
                      // The close comes while a longer opening still runs, and is lost.
                      TriggerCase{"Enemy", "Enemy", 3.5f, true, true}));

}  // namespace
