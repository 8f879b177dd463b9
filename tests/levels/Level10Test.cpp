/*
 * Plays level 10 from its opening to the goal trigger and checks at which frame, within a small
 * margin, the game counts as completed.
 */
#include "../flow/GamePlayFixture.h"
#include "levels/Level10.h"
#include "neighbour/LevelCompletePlayer.h"

TEST_F(GamePlay, level_10_completes_at_the_sum_of_its_sequence_times_after_the_goal_not_before) {
    Play(10, 10);
    Level10& level = *Level10::instance;
    Seconds(level.Cutscene1Offtime + 0.1f);
    Click("Dialogesoff");
    auto* goal =
        world.Find("Level10/LevelCompleteMagicEura/Trigger")->GetComponent<LevelCompletePlayer>();
    goal->OnTriggerEnter(*world.Find("Player"));
    float total = 2.5f + level.Cutscene2Offtime + level.Cutscene3Offtime;
    int frames = static_cast<int>(total * 60 + 0.5f);
    // Stops two frames short of the total; the three below end one past it.
    Frames(frames - 2);
    EXPECT_TRUE(Active("Level10/Cutscene3"));
    EXPECT_FALSE(Game().isCompleted);
    Frames(3);
    EXPECT_TRUE(Game().isCompleted);
}
