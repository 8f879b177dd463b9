#include "HouseFixture.h"

using platform::Vec3;

TEST_F(House, the_gap_is_closed_to_a_patrol_and_open_to_a_chase) {
    Load(1, {-3, 0, 0}, {-9, 0, 0});  // the player waits on the ledge across the gap
    Frames(1);
    ai->enemyState = NeighbourAii::PATROL;
    ai->chase_Distance = 1;  // keep him patrolling for now
    ai->Patrolll();
    EXPECT_FALSE(Links().activeInHierarchy());
    Frames(1);  // the mesh hears of the holder's change before the next frame's moves
    EXPECT_FALSE(Reachable({-3, 0, 0}, {-9, 0, 0}));

    ai->chase_Distance = 10;
    ai->current_Chase_Distance = 10;
    ai->enemyState = NeighbourAii::CHASE;
    ai->Chasee();
    EXPECT_TRUE(Links().activeInHierarchy());
    Frames(1);
    EXPECT_TRUE(Reachable({-3, 0, 0}, {-9, 0, 0}));
    EXPECT_TRUE(StepUntil([&] { return Caught(); }, 20)) << "the chase never crossed the gap";
}
