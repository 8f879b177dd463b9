#include "levels/Level25.h"
#include "neighbour/LevelCompletePlayer.h"

void Level25::Describe(platform::ClassBuilder<Level25>& c) {
    c.Field("Player", &Level25::Player);
    c.Field("Playerthings", &Level25::Playerthings);
    c.Field("Enemy", &Level25::Enemy);
    c.Field("Cutscene1", &Level25::Cutscene1);
    c.Field("Cutscene1Offtime", &Level25::Cutscene1Offtime);
    c.Op("CountTrigger", &Level25::CountTrigger);
}

void Level25::GoalReached(LevelCompletePlayer& goal) {
    CountTrigger();
    // Switching the goal off stops nothing but its per-frame step: every later entry still
    // counts, which the level's count relies on.
    goal.SetEnabled(false);
}
