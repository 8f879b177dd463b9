#include "levels/Level25.h"
#include "neighbour/LevelCompletePlayer.h"

void Level25::Describe(platform::ClassBuilder<Level25>& c) {
    c.Op("CountTrigger", &Level25::CountTrigger);
}

void Level25::GoalReached(LevelCompletePlayer& goal) {
    CountTrigger();
    // Switching the goal off stops nothing but its per-frame step: every later entry still
    // counts, which the level's count relies on.
    goal.SetEnabled(false);
}
