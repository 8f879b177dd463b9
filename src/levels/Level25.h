#pragma once

#include "levels/Scenario.h"

// The scenario of level 25. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level25 : public Scenario<Level25> {
  public:
    static constexpr const char* kClassName = "Level25";
    static void Describe(platform::ClassBuilder<Level25>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds

    void CountTrigger() {}

    // What this level does differently.
    void GoalReached(LevelCompletePlayer& goal) override;
};
