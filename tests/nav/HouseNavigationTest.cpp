/*
 * Walks agents through the small box house and puts path and sampling queries to the same mesh.
 * The tests cover the doorway, the ramp, points that cannot be reached, the link to the island and
 * the reuse of meshes between scene loads. Links are switched through their holder, and a frame is
 * stepped before a query is expected to see the change. Walkers are created at a floor point,
 * given a destination and then stepped at 60 frames a second.
 */
#include "HouseFixture.h"

namespace navtest {
namespace {

using platform::Navigation::CalculatePath;
using platform::Navigation::SamplePosition;

TEST_F(nav_house, an_agent_patrols_to_sampled_points_in_every_room) {
    platform::NavAgent& a = Walker({-5, 0, -3});
    struct Stop {
        const char* where;
        Vec3 point;
    } stops[] = {
        {"room A", {-7, 0.5f, 3}},
        {"room B through the doorway", {6, 0.5f, -3}},
        {"the upper floor up the ramp", {20, 3.5f, 2}},
        {"back in room A", {-3, 0.5f, -4}},
    };
    // One agent makes the whole round, so each leg starts where the last one ended. The points
    // hang 0.5 m above their floors, and the walk is measured to the sampled point, not to the raw
    // one.
    for (const auto& s : stops) {
        Vec3 sampled;
        ASSERT_TRUE(SamplePosition(world, s.point, 2, sampled)) << s.where;
        ASSERT_TRUE(a.SetDestination(sampled)) << s.where;
        EXPECT_TRUE(WalkTo(a, sampled, 0.25f, 30))
            << s.where << ": stood at " << Show(a.object().position());
    }
}

TEST_F(nav_house, the_ramp_is_walked_up_to_the_upper_floor) {
    platform::NavAgent& a = Walker({8, 0, 0});
    ASSERT_TRUE(a.SetDestination({20, 3, 0}));
    // Start values from the wrong side: if the agent never sets foot on the ramp, both checks at
    // the end fail.
    float lowestOnRamp = 10, highestOnRamp = -10;
    for (int i = 0; i < 20 * 60; ++i) {
        world.Step(1.0f / 60);
        Vec3 p = a.object().position();
        // The band keeps 1 m off either end of the ramp, which runs from x 10 to 17. At x 13.5 the
        // expected height is 3.5 * 3 / 7 = 1.5.
        if (p.x > 11 && p.x < 16) {
            // On the ramp the agent is carried by its slope, never floating above it or sunk into
            // it.
            const float rampY = (p.x - 10) * 3.0f / 7.0f;
            EXPECT_NEAR(p.y, rampY, 0.25f) << Show(p);
            lowestOnRamp = std::min(lowestOnRamp, p.y);
            highestOnRamp = std::max(highestOnRamp, p.y);
        }
    }
    EXPECT_NEAR(a.object().position().y, 3, 0.1f);
    EXPECT_NEAR(a.object().position().x, 20, 0.25f);
    EXPECT_LT(lowestOnRamp, 1);
    EXPECT_GT(highestOnRamp, 2);
}

TEST_F(nav_house, a_path_from_room_to_room_turns_at_the_doorway) {
    std::vector<Vec3> corners;
    ASSERT_TRUE(CalculatePath(world, {-5, 0, -4}, {5, 0, -4}, corners));
    // A straight line would have two corners; the wall between the rooms forces at least one more.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, -5, 0.2f);
    EXPECT_NEAR(corners.back().x, 5, 0.2f);
    EXPECT_NEAR(corners.back().z, -4, 0.2f);
    bool throughDoor = false;
    for (const Vec3& c : corners) {
        // The corner has to lie close to the wall at x 0 and inside the opening, which is 1.6 m
        // wide.
        if (std::abs(c.x) < 0.6f && c.z > -0.8f && c.z < 0.8f) throughDoor = true;
    }
    EXPECT_TRUE(throughDoor);
}

TEST_F(nav_house, a_path_to_a_point_that_cannot_be_reached_ends_at_the_nearest_reachable_one) {
    std::vector<Vec3> corners;
    // A path that falls short still returns true, so a caller has to look at the last corner to
    // learn whether the target was reached. Here it ends at the west edge of room A, just inside x
    // -10.
    ASSERT_TRUE(CalculatePath(world, {-5, 0, 0}, {-16, 0, 0}, corners));
    EXPECT_GT(corners.back().x, -10) << Show(corners.back());
    EXPECT_LT(corners.back().x, -9) << Show(corners.back());
}

TEST_F(nav_house, an_unreachable_destination_takes_the_agent_to_the_nearest_reachable_point) {
    struct Case {
        const char* name;
        Vec3 destination;
        Vec3 expected;  // where the agent should come to rest (x by its distance from the wall)
        Vec3 tolerance;
    } cases[] = {
        // The crowd's partial path ends somewhere along the west edge, facing the island.
        {"the island across the closed gap", {-16, 0, 0}, {-9.6f, 0, 0}, {0.3f, 0.1f, 5}},
        {"a point in the air above room B", {6, 2.5f, 3}, {6, 0, 3}, {0.3f, 0.1f, 0.3f}},
        {"a point inside the dividing wall", {0, 1, 3}, {0.5f, 0, 3}, {0.2f, 0.1f, 0.3f}},
    };
    for (const auto& c : cases) {
        platform::NavAgent& a = Walker({-3, 0, 0}, c.name);
        EXPECT_TRUE(a.SetDestination(c.destination)) << c.name;
        Seconds(12);
        const Vec3 p = a.object().position();
        // Comparing absolute values accepts either side of the dividing wall: for the point inside
        // it, x 0.5 and x -0.5 are equally good places to stop.
        EXPECT_NEAR(std::abs(p.x), std::abs(c.expected.x), c.tolerance.x)
            << c.name << " " << Show(p);
        EXPECT_NEAR(p.y, c.expected.y, c.tolerance.y) << c.name << " " << Show(p);
        EXPECT_NEAR(p.z, c.expected.z, c.tolerance.z) << c.name << " " << Show(p);
        EXPECT_LT(glm::length(a.velocity()), 0.05f) << c.name << ": still moving";
        // Removed before the next case, so that a walker at rest cannot get in the way of the one
        // that follows.
        world.Destroy(a.object());
        Frames(1);
    }
}

TEST_F(nav_house, sampling_finds_the_nearest_floor_point_only_within_the_distance) {
    struct Case {
        const char* name;
        Vec3 source;
        float maxDistance;
        bool found;
        Vec3 expected;
    } cases[] = {
        {"just above room A", {-5, 1, 2}, 2, true, {-5, 0, 2}},
        {"above the upper floor", {20, 4, 0}, 2, true, {20, 3, 0}},
        {"high above the house", {0, 100, 0}, 5, false, {}},
        {"far out beside the house", {60, 0, 60}, 10, false, {}},
        {"a zero distance", {-5, 0, 2}, 0, false, {}},
    };
    for (const auto& c : cases) {
        // A marker value that no case expects, used to show that a failed query leaves the output
        // as it was.
        Vec3 hit(-42);
        EXPECT_EQ(SamplePosition(world, c.source, c.maxDistance, hit), c.found) << c.name;
        if (c.found) {
            EXPECT_NEAR(glm::distance(hit, c.expected), 0, 0.1f) << c.name << " " << Show(hit);
        } else {
            EXPECT_EQ(hit, Vec3(-42)) << c.name;
        }
    }
}

TEST_F(nav_house, a_link_under_an_inactive_holder_blocks_the_gap_until_the_holder_is_switched_on) {
    platform::NavAgent& a = Walker({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({-16, 0, 0}));
    // Long enough to reach the edge and wait there, so the position below is where the closed link
    // holds the agent.
    Seconds(8);
    EXPECT_GT(a.object().position().x, -10) << "crossed a closed link";

    LinksOpen(true);
    // No new destination is set: the waiting agent has to notice the opened link by itself and
    // finish the walk it was given.
    EXPECT_TRUE(WalkTo(a, {-16, 0, 0}, 0.25f, 10)) << Show(a.object().position());
    std::vector<Vec3> corners;
    ASSERT_TRUE(CalculatePath(world, {-16, 0, 0}, {-5, 0, 0}, corners));
    EXPECT_NEAR(corners.back().x, -5, 0.2f) << "the link is walked both ways";

    LinksOpen(false);
    Frames(1);
    ASSERT_TRUE(CalculatePath(world, {-16, 0, 0}, {-5, 0, 0}, corners));
    // The query starts on the island, whose east edge is at x -13, so the path has to end on that
    // side of the gap.
    EXPECT_LT(corners.back().x, -13) << "closing the holder closes the link for queries too";
}

TEST_F(nav_house, a_link_answers_to_its_nearest_holder_only) {
    world.RegisterScene("NestedHolders", [](platform::World& w) {
        BuildHouse(w);
        platform::SceneObject& outer = w.CreateObject("Outer");
        outer.AddComponent<platform::NavLinkGroup>();
        // BuildHouse leaves Links inactive, and it now hangs under an active holder. The link has
        // to follow Links, the nearer of the two.
        w.Find("Links")->SetParent(&outer);
    });
    world.LoadSceneNow("NestedHolders");
    std::vector<Vec3> corners;
    ASSERT_TRUE(CalculatePath(world, {-5, 0, 0}, {-16, 0, 0}, corners));
    EXPECT_GT(corners.back().x, -10) << "the active outer holder opened the inner one's link";
    LinksOpen(true);
    Frames(1);
    ASSERT_TRUE(CalculatePath(world, {-5, 0, 0}, {-16, 0, 0}, corners));
    EXPECT_NEAR(corners.back().x, -16, 0.2f);
}

TEST_F(nav_house, an_agent_told_to_stand_at_a_link_crosses_it_only_once_it_walks_on) {
    struct Case {
        const char* name;
        void (*stand)(platform::NavAgent&);
        void (*walk)(platform::NavAgent&);
    } cases[] = {
        {"stopped", [](platform::NavAgent& a) { a.isStopped = true; },
         [](platform::NavAgent& a) { a.isStopped = false; }},
        {"without speed", [](platform::NavAgent& a) { a.speed = 0; },
         [](platform::NavAgent& a) { a.speed = 3.5f; }},
    };
    for (const auto& c : cases) {
        // The previous case left the link open; it has to be closed again before the new walker
        // sets out, or it would cross during the wait.
        LinksOpen(false);
        platform::NavAgent& a = Walker({-5, 0, 0}, c.name);
        ASSERT_TRUE(a.SetDestination({-16, 0, 0}));
        Seconds(8);
        ASSERT_GT(a.object().position().x, -10) << c.name;
        // Told to stand before the link opens. In the other order the agent could start across at
        // once, and the check would say nothing about standing.
        c.stand(a);
        LinksOpen(true);
        Seconds(2);
        EXPECT_GT(a.object().position().x, -10) << c.name << ": crossed while standing";
        // Exactly zero, not just slow, although a way across is now open.
        EXPECT_EQ(a.velocity(), Vec3(0)) << c.name;
        c.walk(a);
        EXPECT_TRUE(WalkTo(a, {-16, 0.05f, 0}, 0.25f, 6))
            << c.name << ": stuck at " << Show(a.object().position());
        world.Destroy(a.object());
        Frames(1);
    }
}

TEST_F(nav_house, loading_the_same_scene_again_reuses_its_mesh) {
    // Nothing in the scene asked for navigation yet: the first query builds.
    EXPECT_EQ(Nav().buildCount(), 0);
    // Builds the mesh on request, without any agent. From here on the counters tell a fresh build,
    // which adds to buildCount, from a reused mesh, which adds to cacheHits.
    EXPECT_TRUE(Nav().EnsureMesh());
    EXPECT_EQ(Nav().buildCount(), 1);
    world.LoadScene("House");
    Frames(1);
    EXPECT_EQ(Nav().buildCount(), 1);
    EXPECT_EQ(Nav().cacheHits(), 1);
    EXPECT_TRUE(Nav().hasMesh());

    world.LoadScene("FurnishedHouse");
    Frames(1);
    EXPECT_EQ(Nav().buildCount(), 2) << "other geometry, another mesh";
    world.LoadScene("Empty");
    Frames(1);
    // A scene without geometry has no mesh, and the count of 2 further down shows that it did not
    // add a build either.
    EXPECT_FALSE(Nav().hasMesh());
    world.LoadScene("House");
    Frames(1);
    EXPECT_EQ(Nav().buildCount(), 2);
    // The house mesh outlived two other scenes, so the cache keeps more than the mesh of the scene
    // before.
    EXPECT_EQ(Nav().cacheHits(), 2);

    // The reused mesh carries agents as well as the first build did.
    platform::NavAgent& a = Walker({-5, 0, 0});
    ASSERT_TRUE(a.SetDestination({5, 0, 0}));
    EXPECT_TRUE(WalkTo(a, {5, 0, 0}, 0.25f, 10));
}

}  // namespace
}  // namespace navtest
