// Levels 16, 17 and 19: the moments their walkthroughs can only wait for, checked to the frame.
#include "../flow/GamePlayFixture.h"

#include "levels/Level16.h"
#include "levels/Level17.h"
#include "levels/Level19_CutScene1.h"
#include "levels/Level19_TriggerEnterPowder.h"
#include "neighbour/NeighbourAi.h"

namespace {

struct SaveRunLevels : GamePlay {
    // Steps frames until `name` is active, at most `seconds`; the frames it took.
    int FramesUntilActive(const char* name, float seconds) {
        // Counts at 60 frames a second, so 20 seconds allow 1200 frames. An object that is already
        // active gives 0. Running out of time also returns a plain count, so a caller that depends
        // on the object has to check Active itself.
        int frames = 0;
        while (!Active(name) && frames < seconds * 60) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Looked up afresh at each call, so it follows the current instance; it needs a neighbour to
    // exist.
    NeighbourAi& Neighbour() { return *NeighbourAi::instance; }
};

}  // namespace

TEST_F(SaveRunLevels, level_16_brings_the_player_and_the_neighbour_in_as_the_flag_pole_view_ends) {
    Play(16, 16);
    FramesUntilActive("Level16/FlagCamera", 20);
    ASSERT_TRUE(Active("Level16/FlagCamera"));
    EXPECT_FALSE(Active("Level16/Cutscene1"));
    EXPECT_TRUE(Active("Dialouge1"));
    EXPECT_FALSE(Active("Player"));
    EXPECT_FALSE(Active("Enemy"));
    int frames = FramesUntilActive("Player", 5);
    // One frame either way is allowed, since the view may end just before or after a frame
    // boundary.
    EXPECT_NEAR(frames, Level16::kFlagCameraView * 60, 1);
    EXPECT_TRUE(Active("Enemy"));
    EXPECT_FALSE(Active("Level16/FlagCamera"));
}

TEST_F(SaveRunLevels,
       level_16_holds_both_chase_distances_at_3_in_every_frame_from_the_fifth_point) {
    Play(16, 16);
    FramesUntilActive("Player", 20);
    Click("Dialogesoff");
    Level16& level = *Level16::instance;
    // Four points must change nothing: the distance is still 2.5 and the prompt still closed. The
    // fifth call below is the one that turns both.
    for (int i = 0; i < 4; ++i) level.CheckPointReached();
    Frames(1);
    EXPECT_FALSE(Active("Dialouge2"));
    EXPECT_EQ(Neighbour().chase_Distance, 2.5f);
    level.CheckPointReached();
    Frames(1);
    EXPECT_TRUE(Active("Dialouge2"));
    Click("Dialogesoff");
    // Whatever else writes them (a chase that ends puts one back from the other), the next
    // frame has them at 3 again.
    for (float written : {10.0f, 0.5f, 100.0f}) {
        // The written values lie on both sides of 3, so merely capping the distance or merely
        // raising it would not pass.
        Neighbour().chase_Distance = written;
        Neighbour().current_Chase_Distance = written;
        Frames(1);
        EXPECT_EQ(Neighbour().chase_Distance, 3);
        EXPECT_EQ(Neighbour().current_Chase_Distance, 3);
    }
    // A sixth point must not bring the prompt back.
    level.CheckPointReached();
    Frames(2);
    EXPECT_FALSE(Active("Dialouge2"));
}

TEST_F(SaveRunLevels, level_17_shows_the_save_points_prompt_once_and_closing_it_puts_it_away) {
    Play(17, 17);
    FramesUntilActive("Dialouge1", 20);
    Click("Dialogesoff");
    Level17& level = *Level17::instance;
    // The count is set directly instead of being earned in play: 4 is one short of the prompt, 5
    // opens it, and 6 shows that it stays away once closed.
    level.num = 4;
    Frames(1);
    EXPECT_FALSE(Active("Dialouge4"));
    level.num = 5;
    Frames(1);
    EXPECT_TRUE(Active("Dialouge4"));
    Click("Dialogesoff");
    EXPECT_FALSE(Active("Dialouge4"));
    level.num = 6;
    Frames(2);
    EXPECT_FALSE(Active("Dialouge4"));
}

namespace {

struct Level19Powder : SaveRunLevels {
    // Calls the trigger's handler directly with the player, so nobody has to be walked there and
    // each call counts as one entry.
    void StepIn() {
        world.Find("Level19/MagicEuraForPowder")
            ->Require<Level19_TriggerEnterPowder>()
            .OnTriggerEnter(*world.Find("Player"));
    }
    void PlayToThePowder() {
        Play(19, 19);
        FramesUntilActive("Dialouge1", 20);
        Click("Dialogesoff");
        // Switched on by hand, which spares the test the play that leads up to the powder.
        world.Find("Level19/MagicEuraForPowder")->SetActive(true);
    }
};

}  // namespace

TEST_F(Level19Powder, sets_him_hunting_from_anywhere_two_seconds_after_the_player_steps_in) {
    PlayToThePowder();
    StepIn();
    // Two seconds are 120 frames. At 118 nothing may have changed yet, and the 3 frames further
    // down reach 121, so the change has to fall within that narrow window.
    Frames(118);
    EXPECT_EQ(Neighbour().chase_Distance, 2.5f);
    EXPECT_FALSE(Active("Level19/ParticlePowder"));
    EXPECT_FALSE(Active("Level19/CheckPoints"));
    EXPECT_TRUE(Active("Level19/MagicEuraForPowder"));
    Frames(3);
    EXPECT_EQ(Neighbour().chase_Distance, 100);
    EXPECT_EQ(Neighbour().current_Chase_Distance, 100);
    EXPECT_TRUE(Active("Level19/ParticlePowder"));
    EXPECT_TRUE(Active("Level19/CheckPoints"));
    EXPECT_TRUE(Active("Dialouge3"));
    EXPECT_FALSE(Active("Level19/MagicEuraForPowder"));
}

// Each entry runs its own two seconds. The first, at 0 s, is due at 2 s, and its prompt is closed
// at about 2.05 s. At about 2.55 s the prompt is still closed, and by about 3.1 s the entry made
// at 1 s has opened it again. The first hunt switches the powder's object off, yet that does not
// cancel the second one still waiting.
TEST_F(Level19Powder, a_second_step_in_before_the_two_seconds_are_up_repeats_the_hunt_once_more) {
    PlayToThePowder();
    StepIn();
    Seconds(1);
    StepIn();
    Seconds(1.05f);
    ASSERT_TRUE(Active("Dialouge3"));
    Click("Dialogesoff");
    Seconds(0.5f);
    EXPECT_FALSE(Active("Dialouge3"));
    Seconds(0.55f);
    EXPECT_TRUE(Active("Dialouge3"));
    EXPECT_EQ(Neighbour().chase_Distance, 100);
    EXPECT_FALSE(Active("Level19/MagicEuraForPowder"));
}
