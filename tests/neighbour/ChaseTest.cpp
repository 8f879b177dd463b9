#include <cmath>

#include "HouseFixture.h"

using platform::Vec3;

namespace {

struct ChaseCase {
    const char* name;
    NeighbourAii from;
    float playerDistance;  // metres, along x from the neighbour
    NeighbourAii expected;
};

class ChaseBoundary : public House, public ::testing::WithParamInterface<ChaseCase> {};

}  // namespace

// Distances are exact in floating point, so "at" really is at the boundary.
TEST_P(ChaseBoundary, the_player_at_chase_distance_is_chased_and_only_a_farther_one_escapes) {
    const ChaseCase& c = GetParam();
    Load(1, {-4, 0, 0}, {4, 0, 0});
    ASSERT_FLOAT_EQ(ai->chase_Distance, 10);
    enemy->SetPosition({-4, 0, 0});
    player->SetPosition({-4 + c.playerDistance, 0, 0});
    ai->enemyState = c.from;
    if (c.from == NeighbourAii::PATROL) {
        ai->Patrolll();
    } else {
        ai->Chasee();
    }
    EXPECT_EQ(ai->enemyState, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChaseBoundary,
    ::testing::Values(ChaseCase{"patrol_at", NeighbourAii::PATROL, 10, NeighbourAii::CHASE},
                      ChaseCase{"patrol_inside", NeighbourAii::PATROL, 9.5f, NeighbourAii::CHASE},
                      ChaseCase{"patrol_beyond", NeighbourAii::PATROL, 10.25f,
                                NeighbourAii::PATROL},
                      ChaseCase{"chase_at", NeighbourAii::CHASE, 10, NeighbourAii::CHASE},
                      ChaseCase{"chase_beyond", NeighbourAii::CHASE, 10.25f, NeighbourAii::PATROL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(House, giving_up_a_chase_restores_the_chase_distance_and_primes_a_new_patrol_point) {
    Load(1, {-4, 0, 0}, {4, 0, 0});
    ai->chase_Distance = 3;  // a level narrowed it for this chase
    ai->enemyState = NeighbourAii::CHASE;
    ai->Chasee();
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
    EXPECT_FLOAT_EQ(ai->chase_Distance, 10);
    EXPECT_FALSE(Anim().GetBool("run"));
    // The primed timer makes the very next patrol frame choose a destination.
    Vec3 before = Agent().destination();
    ai->Patrolll();
    EXPECT_NE(Agent().destination(), before);
}

namespace {
struct IdleCase {
    bool hostile;
    bool idle;  // expected "idle" after a chase frame at attack distance
};
class IdleAtAttackDistance : public House, public ::testing::WithParamInterface<IdleCase> {};
}  // namespace

TEST_P(IdleAtAttackDistance, only_a_hostile_chaser_stands_idle_and_the_chase_goes_on) {
    Load(1, {-4, 0, 0}, {4, 0, 0});
    ai->IsEnemy = GetParam().hostile;
    Anim().SetBool("run", true);
    enemy->SetPosition({-4, 0, 0});
    player->SetPosition({-4 + 1.75f, 0, 0});
    ai->attack_Distance = 1.75f;
    ai->enemyState = NeighbourAii::CHASE;
    ai->Chasee();
    EXPECT_EQ(Anim().GetBool("idle"), GetParam().idle);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    EXPECT_LT(glm::distance(Agent().destination(), player->position()), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Table, IdleAtAttackDistance,
                         ::testing::Values(IdleCase{true, true}, IdleCase{false, false}));

TEST_F(House, an_afraid_neighbour_falls_back_to_patrol_and_flees_again_on_its_next_patrol_frame) {
    Load(1, {-4, 0, 0}, {4, 0, 0});
    ai->isEnemyFeelFear = true;
    Vec3 flight = world.Find("EnemyNewDestination")->position();
    ai->enemyState = NeighbourAii::CHASE;
    ai->Chasee();
    EXPECT_LT(glm::distance(Agent().destination(), flight), 0.25f);

    player->SetPosition({15, 2, 0});  // far beyond the chase distance
    ai->Chasee();
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
    ai->Patrolll();
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    EXPECT_LT(glm::distance(Agent().destination(), flight), 0.25f);
    EXPECT_FALSE(Links().activeSelf());  // the patrol frame closed the links
}

TEST_F(House, a_non_hostile_character_never_runs_the_attack_step) {
    Load(1, {-4, 0, 0}, {-1, 0, 0});  // inside the attack margin, out of reach
    ai->IsEnemy = false;
    ai->enemyState = NeighbourAii::ATTACK;
    Agent().isStopped = false;
    Frames(1);
    EXPECT_FALSE(Agent().isStopped);
    ai->IsEnemy = true;
    Frames(1);
    EXPECT_TRUE(Agent().isStopped);
}

TEST_F(House, the_attack_stance_turns_towards_the_player_step_by_step_and_resumes_the_chase) {
    Load(1, {-4, 0, 0}, {15, 2, 0});
    player->SetPosition({-1, 0, 0});  // 3 m along +x: inside the attack margin
    ai->enemyState = NeighbourAii::ATTACK;
    auto offAngle = [&] {
        Vec3 f = enemy->forward();
        return std::abs(std::atan2(f.z, f.x));  // 0 when facing the player
    };
    Frames(1);  // the primed timer turns him at once
    EXPECT_TRUE(Agent().isStopped);
    EXPECT_LT(glm::length(Agent().velocity()), 1e-3f);
    float before = offAngle();
    Frames(2 * 60);
    EXPECT_NEAR(offAngle(), before, 1e-4) << "no turn before the wait is over";
    Frames(60 + 2);
    EXPECT_NEAR(offAngle(), before * 0.9f, 0.02f) << "a tenth of the way each time";
    EXPECT_EQ(ai->enemyState, NeighbourAii::ATTACK);

    player->SetPosition({0, 0, 0});  // 4 m: beyond attack distance plus margin
    Frames(1);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
}
