#include "../flow/GamePlayFixture.h"

#include "levels/Level2_CutScene1.h"
#include "neighbour/NeighbourAi.h"
#include "player/PlayerInteractions.h"

namespace {

struct Level2 : GamePlay {
    Level2_CutScene1& Scenario() { return *Level2_CutScene1::instance; }
    PlayerInteractions& Hands() { return *PlayerInteractions::instance; }
    void PlayPastTheOpening() {
        Play(2, 2);
        Seconds(Scenario().Cutscene1Offtime + 0.1f);
        Click("Dialogesoff");
    }
};

}  // namespace

// The door he keeps watch on gives nothing away while he stands in front of it; opened again
// once he is gone, it brings cut scene 2 two and a half seconds later, and only once.
TEST_F(Level2, the_watched_door_starts_cut_scene_2_only_while_he_is_away_and_only_once) {
    PlayPastTheOpening();
    Hands().IsLevel7DoorClosed = false;
    Scenario().SimpleDoorOpened();
    Seconds(4);
    EXPECT_FALSE(Active("Level2/Cutscene2"));
    EXPECT_TRUE(Active("Enemy"));

    Hands().IsLevel7DoorClosed = true;
    Scenario().SimpleDoorOpened();
    EXPECT_FALSE(Hands().IsLevel7DoorClosed);
    EXPECT_EQ(NeighbourAi::instance->chase_Distance, 2);
    EXPECT_EQ(NeighbourAi::instance->current_Chase_Distance, 2);
    Seconds(2.4f);
    EXPECT_FALSE(Active("Level2/Cutscene2"));
    Seconds(0.15f);
    EXPECT_TRUE(Active("Level2/Cutscene2"));

    // The second neighbour takes over: he is the one the spray and the fear reach from now on.
    Seconds(Scenario().Cutscene2Offtime);
    EXPECT_FALSE(Active("Level2/Cutscene2"));
    EXPECT_FALSE(Active("Enemy"));
    ASSERT_TRUE(Active("Level2/EnemyForGun"));
    EXPECT_EQ(NeighbourAi::instance, Scenario().EnemyForGun->GetComponent<NeighbourAi>());
    EXPECT_TRUE(Active("Level2/waterGun"));

    Hands().IsLevel7DoorClosed = true;
    Scenario().SimpleDoorOpened();
    Seconds(3);
    EXPECT_FALSE(Active("Level2/Cutscene2"));
    EXPECT_TRUE(Active("Level2/EnemyForGun"));
}
