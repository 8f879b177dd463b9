/*
 * Checks how a single agent moves on the house mesh: halting, stopping distance, speed, turning,
 * being moved by code, warping and being switched off. Further tests cover avoidance, copies, a
 * chase with a moving goal and an agent switched on in the middle of a step. The usual order is to
 * create a walker, set its destination and step the world, because movement happens only in a
 * step. Where a test expects an effect at once, it checks before stepping again. Bounds on speed
 * and angle follow from the time stepped and the limits set on the agent.
 */
#include <algorithm>

#include "HouseFixture.h"

namespace navtest {
namespace {

// Degrees about the vertical axis: 0 faces +z, 90 faces +x and -90 faces -x.
float Yaw(const platform::SceneObject& o) {
    const Vec3 f = o.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(nav_house, a_stopped_agent_halts_at_once_and_walks_on_along_the_same_path) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    Seconds(1);
    // The agent has to be walking by now, or the halt below would prove nothing.
    ASSERT_GT(glm::length(a.velocity()), 1);

    a.isStopped = true;
    Frames(1);
    EXPECT_EQ(a.velocity(), Vec3(0));
    const Vec3 heldAt = a.object().position();
    Seconds(2);
    EXPECT_LT(glm::distance(a.object().position(), heldAt), 0.01f);
    // Stopping keeps the path, which is why clearing isStopped is enough to go on without a new
    // SetDestination.
    EXPECT_TRUE(a.hasPath());

    a.isStopped = false;
    EXPECT_TRUE(WalkTo(a, {5, 0, 0}, 0.25f, 10));
}

TEST_F(nav_house, an_agent_comes_to_rest_within_its_stopping_distance) {
    platform::NavAgent& a = Walker({-5, 0, -3});
    a.stoppingDistance = 1.5f;
    ASSERT_TRUE(a.SetDestination({-5, 0, 3}));
    Seconds(6);
    // The walk is 6 m long and should end about 1.5 m short of the goal. The y of 0.05 allows for
    // agents standing slightly above the floor.
    const float left = glm::distance(a.object().position(), Vec3(-5, 0.05f, 3));
    EXPECT_LE(left, 1.5f + 0.05f);
    EXPECT_GT(left, 1.0f) << "walked past its stopping distance";
    EXPECT_EQ(a.velocity(), Vec3(0));
    EXPECT_LE(a.remainingDistance(), 1.5f);

    // A destination moved away sets it walking again.
    ASSERT_TRUE(a.SetDestination({-5, 0, -3}));
    Seconds(1);
    EXPECT_GT(glm::length(a.velocity()), 1);
}

TEST_F(nav_house, the_remaining_distance_follows_the_path_not_the_straight_line) {
    platform::NavAgent& a = Walker({-5, 0, -4});
    ASSERT_TRUE(a.SetDestination({5, 0, -4}));
    Frames(2);
    EXPECT_FALSE(a.pathPending());
    const float first = a.remainingDistance();
    // The straight line is 10 m. Bending through the doorway at z -0.8 makes two legs of about 5.9
    // m, some 11.9 m together.
    EXPECT_GT(first, 10.5f) << "the doorway lies off the straight line";
    EXPECT_LT(first, 14);
    Seconds(2);
    // More than 5 m in two seconds: the value has to shrink as the agent walks, not stay at the
    // length first found.
    EXPECT_LT(a.remainingDistance(), first - 5);
    EXPECT_TRUE(WalkTo(a, {5, 0, -4}, 0.2f, 10));
    EXPECT_LT(a.remainingDistance(), 0.2f);
    Seconds(0.5f);
    EXPECT_EQ(a.velocity(), Vec3(0)) << "arrived and standing";
    EXPECT_LT(a.remainingDistance(), 0.06f);
}

TEST_F(nav_house, speed_and_acceleration_limit_the_walk) {
    platform::NavAgent& a = Walker({-8, 0, 3});
    a.speed = 1;
    a.acceleration = 2;
    ASSERT_TRUE(a.SetDestination({-1, 0, 3}));
    Frames(2);
    // Two frames at 2 m/s2 allow at most 2 / 60 * 2, about 0.067 m/s.
    EXPECT_LT(glm::length(a.velocity()), 2.0f / 60 * 2 + 0.01f)
        << "no faster than its acceleration";
    Seconds(2);
    EXPECT_NEAR(glm::length(a.velocity()), 1, 0.05f);
    a.speed = 3;
    Seconds(0.5f);
    // Half a second at 2 m/s2 adds 1 m/s to the earlier 1. The next 0.6 s would lead to 3.2, so
    // the last check sees the cap at 3.
    EXPECT_NEAR(glm::length(a.velocity()), 2, 0.05f) << "speeding up at its acceleration";
    Seconds(0.6f);
    EXPECT_NEAR(glm::length(a.velocity()), 3, 0.1f);
}

TEST_F(nav_house, an_agent_turns_towards_its_walk_at_its_angular_speed) {
    platform::NavAgent& a = Walker({-1, 0, 0});
    a.angularSpeed = 90;
    // The angles below are counted from a yaw of 0.
    ASSERT_TRUE(Yaw(a.object()) == 0);
    ASSERT_TRUE(a.SetDestination({-9, 0, 0}));  // due west: yaw -90
    Seconds(0.5f);
    const float yaw = Yaw(a.object());
    // Half a second at 90 degrees a second turns 45 degrees, to about -45. Another full second is
    // more than the rest needs, so the turn has to stop at -90.
    EXPECT_LT(yaw, -30);
    EXPECT_GT(yaw, -50) << "turned faster than 90 degrees a second";
    Seconds(1);
    EXPECT_NEAR(Yaw(a.object()), -90, 3);
}

TEST_F(nav_house, an_object_moved_by_code_takes_its_agent_along) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({-5, 0, 4}));
    Seconds(0.5f);
    a.object().SetPosition({6, 0, -2});  // a scenario puts the character in room B
    Frames(1);
    // One frame of walking moves the agent only a few centimetres, so a place near x 6 means that
    // the agent took over the object's new position.
    EXPECT_LT(a.object().position().x, 6.1f);
    EXPECT_GT(a.object().position().x, 5.9f) << "pulled back to where the crowd had it";
    // It keeps its destination and walks there from room B through the doorway.
    EXPECT_TRUE(WalkTo(a, {-5, 0, 4}, 0.25f, 10)) << Show(a.object().position());
}

TEST_F(nav_house, a_nudged_object_keeps_its_agent_walking_at_pace) {
    struct Case {
        const char* name;
        Vec3 nudge;
    } cases[] = {
        {"pushed sideways", {0, 0, 0.3f}},
        {"resting on the floor under the mesh", {0, -0.05f, 0}},
    };
    for (const auto& c : cases) {
        platform::NavAgent& a = Walker({-8, 0, -2}, c.name);
        ASSERT_TRUE(a.SetDestination({-1, 0, -2}));
        Seconds(1);
        // Close to full pace before the nudge, so that a drop in the frame after it would show.
        ASSERT_GT(glm::length(a.velocity()), 3.4f) << c.name;
        const Vec3 before = a.object().position();
        a.object().SetPosition(before + c.nudge);
        Frames(1);
        // Only one frame has passed. An agent put into the crowd anew would start from rest and be
        // far below this speed.
        EXPECT_GT(glm::length(a.velocity()), 3.4f) << c.name << ": started over";
        EXPECT_NEAR(a.object().position().z, before.z + c.nudge.z, 0.05f) << c.name;
        EXPECT_TRUE(WalkTo(a, {-1, 0.05f, -2}, 0.25f, 5)) << c.name;
        world.Destroy(a.object());
        Frames(1);
    }
}

TEST_F(nav_house, a_warp_puts_the_agent_on_the_mesh_at_the_point) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    a.Warp({20, 4, 1});  // above the upper floor
    // Checked before any step: the warp moves the object itself at once, and down from y 4 to the
    // floor at y 3.
    EXPECT_NEAR(glm::distance(a.object().position(), Vec3(20, 3, 1)), 0, 0.1f);
    Frames(1);
    EXPECT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.SetDestination({20, 3, -3}));
    EXPECT_TRUE(WalkTo(a, {20, 3.05f, -3}, 0.25f, 5));
}

TEST_F(nav_house, a_switched_off_agent_stands_and_rejoins_where_its_object_is_when_switched_on) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    Seconds(0.5f);
    a.SetEnabled(false);
    // Switching off takes effect at once, without a frame in between, for the velocity as for the
    // agent count below.
    EXPECT_EQ(a.velocity(), Vec3(0));
    const Vec3 heldAt = a.object().position();
    Seconds(1);
    EXPECT_EQ(a.object().position(), heldAt);
    EXPECT_EQ(Nav().agentCount(), 0);

    // Room B, not the place where the agent was switched off; on its return it has to start from
    // the object's position.
    a.object().SetPosition({5, 0, 4});  // moved while off
    a.SetEnabled(true);
    Frames(1);
    EXPECT_LT(glm::distance(a.object().position(), Vec3(5, 0.05f, 4)), 0.2f);
    EXPECT_TRUE(WalkTo(a, {5, 0, 0}, 0.25f, 5)) << "kept its destination";

    // Switching the object off does the same as switching the component off.
    a.object().SetActive(false);
    EXPECT_EQ(Nav().agentCount(), 0);
    a.object().SetActive(true);
    // Joining the mesh again takes a step, whereas leaving it showed at once in the count above.
    Frames(1);
    EXPECT_TRUE(a.isOnNavMesh());
}

TEST_F(nav_house, nothing_walks_while_time_stands_still) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    Seconds(0.5f);
    const Vec3 at = a.object().position();
    world.SetTimeScale(0);
    // Seconds counts steps, so the world is still stepped 120 times here while no game time
    // passes.
    Seconds(2);
    EXPECT_EQ(a.object().position(), at);
    world.SetTimeScale(1);
    Seconds(0.5f);
    EXPECT_GT(glm::distance(a.object().position(), at), 0.5f);
}

TEST_F(nav_house, two_agents_walking_head_on_pass_each_other) {
    platform::NavAgent& west = Walker({-8, 0, 0}, "West");
    platform::NavAgent& east = Walker({-2, 0, 0}, "East");
    // Both start on z 0 and face each other; the goals lie 0.3 m to either side, so the two have
    // to make way for one another and still arrive.
    ASSERT_TRUE(west.SetDestination({-2, 0, 0.3f}));
    ASSERT_TRUE(east.SetDestination({-8, 0, -0.3f}));
    float closest = 100;
    for (int i = 0; i < 8 * 60; ++i) {
        world.Step(1.0f / 60);
        // Taken every frame, as the closest moment falls somewhere in the middle of the walk.
        closest =
            std::min(closest, glm::distance(west.object().position(), east.object().position()));
    }
    EXPECT_GT(closest, 0.4f) << "walked through each other";
    EXPECT_LT(glm::distance(west.object().position(), Vec3(-2, 0.05f, 0.3f)), 0.3f);
    EXPECT_LT(glm::distance(east.object().position(), Vec3(-8, 0.05f, -0.3f)), 0.3f);
}

TEST_F(nav_house, an_agent_in_a_scene_without_a_mesh_stands_and_says_so) {
    world.LoadSceneNow("Empty");
    platform::NavAgent& a = Walker({0, 0, 0});
    // The refusal comes back at once, but the log line is looked for only after the frames below.
    EXPECT_FALSE(a.SetDestination({1, 0, 0}));
    Frames(2);
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_EQ(a.object().position(), Vec3(0));
    const auto& lines = world.log().Lines();
    // Compares whole lines, so the text has to match exactly, including the object's name, which
    // is Walker by default.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "NavAgent on Walker: the scene has no navigation mesh to walk on"),
              lines.end());
}

TEST_F(nav_house, a_copied_agent_walks_on_its_own) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    a.speed = 2;
    platform::SceneObject& copy =
        world.Instantiate(a.object(), Vec3(5, 0, 3), platform::Identity());
    // The copy brings its own agent with the speed set on the source. Only the copy gets a
    // destination, so the source has to stay where it is.
    platform::NavAgent& b = *copy.GetComponent<platform::NavAgent>();
    EXPECT_EQ(b.speed, 2);
    ASSERT_TRUE(b.SetDestination({5, 0, -3}));
    EXPECT_TRUE(WalkTo(b, {5, 0.05f, -3}, 0.25f, 6));
    EXPECT_LT(glm::distance(a.object().position(), Vec3(-5, 0.05f, 0)), 0.1f);
}

}  // namespace
}  // namespace navtest

namespace navtest {
namespace {

TEST_F(nav_house, a_chaser_renewing_its_destination_every_frame_catches_a_walking_target) {
    platform::NavAgent& chaser = Walker({-8, 0, -4}, "Chaser");
    chaser.speed = 4;
    platform::SceneObject& target = world.CreateObject("Target");
    // The target strolls to and fro across room B at 1.5 m/s, so the chase passes the doorway.
    float closest = 100;
    for (int i = 0; i < 20 * 60; ++i) {
        const float t = i / 60.0f;
        // A circle of radius 3 around (5, 0) in x and z, so x stays between 2 and 8 in room B. At
        // 0.5 radians a second the speed is 3 * 0.5 = 1.5 m/s, well below the chaser's 4.
        target.SetPosition({5 + 3 * std::sin(t * 0.5f), 0, 3 * std::cos(t * 0.5f)});
        // Renewed before every step: if a new destination made the agent start over, it would
        // never get up to speed.
        ASSERT_TRUE(chaser.SetDestination(target.position()));
        world.Step(1.0f / 60);
        // The first ten seconds are left to the approach through the doorway; only the time after
        // them counts.
        if (t > 10)
            closest =
                std::min(closest, glm::distance(chaser.object().position(), target.position()));
    }
    EXPECT_LT(closest, 0.5f);
    EXPECT_GT(chaser.object().position().x, 0.5f) << "still in room A";
}

}  // namespace
}  // namespace navtest

namespace navtest {
namespace {

// Switches an agent's object on from inside a system's step, as a contact reaction delivered
// after a physics step does.
class SwitchOnInStep : public platform::WorldSystem {
  public:
    // The world is passed in when the system is made; this one has no use for it.
    explicit SwitchOnInStep(platform::World&) {}
    void BeforeUpdate() override {
        if (object) object->SetActive(true);
        // Cleared after use, so the switch happens in one step only and the pointer is not kept.
        object = nullptr;
    }
    // The object to switch on at the next step; null means there is nothing to do. The system does
    // not own it.
    platform::SceneObject* object = nullptr;
};

TEST(nav_world, an_agent_switched_on_from_another_systems_step_joins_the_crowd) {
    platform::WorldConfig config;
    config.echoLog = false;
    platform::World world(std::move(config));
    world.RegisterScene("House", BuildHouse);
    auto& spawner = world.System<SwitchOnInStep>();
    world.LoadSceneNow("House");
    platform::SceneObject& o = world.CreateObject("Late");
    // Switched off before the agent is added, so that the agent first becomes active inside the
    // step.
    o.SetActive(false);
    o.SetPosition({-5, 0, 0});
    o.AddComponent<platform::NavAgent>();
    spawner.object = &o;  // the navigation system does not exist yet: the switch creates it
    world.Step(1.0f / 60);
    // The first step switches the object on while systems are being run, and a second one gives
    // the agent time to join the mesh.
    world.Step(1.0f / 60);
    platform::NavAgent& a = *o.GetComponent<platform::NavAgent>();
    EXPECT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.SetDestination({-5, 0, 3}));
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
    EXPECT_LT(glm::distance(o.position(), Vec3(-5, 0.05f, 3)), 0.25f);
}

}  // namespace
}  // namespace navtest
