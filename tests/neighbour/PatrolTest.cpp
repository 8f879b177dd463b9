#include "HouseFixture.h"

using platform::Vec3;

TEST_F(House, the_first_patrol_frame_already_heads_for_a_point_of_the_mesh) {
    Load(1, {-3, 0, 2}, {15, 2, 0});  // the player far away upstairs
    ASSERT_EQ(ai->enemyState, NeighbourAii::PATROL);
    EXPECT_TRUE(Agent().hasPath() || Agent().pathPending());
    Vec3 d = Agent().destination();
    Vec3 onMesh{0};
    EXPECT_GT(glm::distance(d, enemy->position()), 0.5f);
    EXPECT_TRUE(platform::Navigation::SamplePosition(world, d, 0.3f, onMesh));
    EXPECT_FALSE(Links().activeSelf());
    EXPECT_TRUE(Anim().GetBool("walk") || glm::length(Agent().velocity()) == 0);
}

// The ledge is an island while the links are closed: a point sampled there is on the mesh but
// out of a patrol's reach, and the agent walks as near as it can.
TEST_F(House, every_patrol_point_lies_on_the_mesh_and_within_reach_unless_across_the_gap) {
    Load(1, {-3, 0, 2}, {15, 2, 0});
    ai->patrol_Radius_Minimum = 2;
    ai->patrol_Radius_max = 12;
    for (int i = 0; i < 20; ++i) {
        ai->SetNewRandomDestination();
        Vec3 d = Agent().destination();
        Vec3 onMesh{0};
        ASSERT_TRUE(platform::Navigation::SamplePosition(world, d, 0.3f, onMesh)) << i;
        bool onLedge = d.x < -6.5f;
        EXPECT_EQ(Reachable(enemy->position(), d), !onLedge)
            << "point " << i << " at " << d.x << "," << d.y << "," << d.z;
    }
}

TEST_F(House, a_patrol_walk_takes_the_neighbour_somewhere_else) {
    Load(1, {-3, 0, 2}, {15, 2, 0});
    Vec3 start = enemy->position();
    Frames(5 * 60);
    EXPECT_GT(glm::distance(enemy->position(), start), 1.0f);
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
}

TEST_F(House, a_sample_that_finds_nothing_keeps_the_previous_destination) {
    Load(1, {-3, 0, 2}, {15, 2, 0});
    ai->SetNewRandomDestination();
    Vec3 before = Agent().destination();
    // Far off the house with a small radius, no point of the mesh is within reach.
    ai->patrol_Radius_Minimum = 1;
    ai->patrol_Radius_max = 1;
    enemy->SetPosition({200, 50, 200});
    ai->SetNewRandomDestination();
    EXPECT_EQ(Agent().destination(), before);
}

TEST_F(House, a_switched_off_neighbour_keeps_its_state_and_timers) {
    Load(1, {-3, 0, 2}, {15, 2, 0});
    Frames(30);
    float timer = PublishedFloat(*ai, "patrol_Timer");
    ai->SetEnabled(false);
    Frames(120);
    EXPECT_FLOAT_EQ(PublishedFloat(*ai, "patrol_Timer"), timer);
    ai->SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(PublishedFloat(*ai, "patrol_Timer"), timer + kFrame, 1e-4);
}
