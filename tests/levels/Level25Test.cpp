#include "../flow/GamePlayFixture.h"
#include "levels/Level25.h"
#include "neighbour/LevelCompletePlayer.h"
#include "neighbour/NeighbourAi.h"

namespace {

bool Waves(platform::SceneObject& kid) {
    return kid.Require<platform::Animator>().GetBool("bye");
}
bool Follows(platform::SceneObject& kid) {
    return kid.Require<NeighbourAi>().enabled();
}

}  // namespace

// Each entry of a goal, one row per entry: who waves and follows no more after it, and the count.
TEST_F(GamePlay, level_25_stops_the_boy_then_the_girl_and_a_third_entry_only_counts) {
    Play(25, 25);
    Level25& level = *Level25::instance;
    Seconds(level.Cutscene1Offtime + 0.1f);
    Click("Dialogesoff");
    platform::SceneObject& boy = *level.BoyKid;
    platform::SceneObject& girl = *level.GirlKid;
    ASSERT_TRUE(Follows(boy) && Follows(girl));
    auto& goal = world.Find("Level25/BedroomGoal/Trigger")->Require<LevelCompletePlayer>();

    struct Entry {
        bool boyWaves, girlWaves;
        int counter;
    };
    const Entry entries[] = {{true, false, 1}, {true, true, 2}, {true, true, 3}};
    for (const Entry& e : entries) {
        goal.OnTriggerEnter(*world.Find("Player"));
        Frames(1);
        SCOPED_TRACE(e.counter);
        EXPECT_EQ(Waves(boy), e.boyWaves);
        EXPECT_EQ(Follows(boy), !e.boyWaves);
        EXPECT_EQ(Waves(girl), e.girlWaves);
        EXPECT_EQ(Follows(girl), !e.girlWaves);
        EXPECT_EQ(level.counter, e.counter);
        // The goal switches itself off after counting; the next entry counts all the same.
        EXPECT_FALSE(goal.enabled());
    }
}

TEST_F(GamePlay, level_25_is_won_two_seconds_after_the_second_entry_and_shows_the_games_end) {
    Play(25, 25);
    Level25& level = *Level25::instance;
    Seconds(level.Cutscene1Offtime + 0.1f);
    Click("Dialogesoff");
    level.CountTrigger();
    Seconds(5);
    EXPECT_FALSE(Game().isCompleted);
    level.CountTrigger();
    Frames(2 * 60 - 2);
    EXPECT_FALSE(Game().isCompleted);
    level.CountTrigger();  // a third entry neither hastens nor repeats the end
    Frames(3);
    EXPECT_TRUE(Game().isCompleted);
    EXPECT_TRUE(Active("GameComp"));
    EXPECT_FALSE(Active("btn_Next"));
}
