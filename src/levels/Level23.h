#pragma once

#include "levels/Scenario.h"

// The scenario of level 23. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level23 : public Scenario<Level23> {
  public:
    static constexpr const char* kClassName = "Level23";
    static void Describe(platform::ClassBuilder<Level23>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, OffMeshLink);
    FIELD(ObjectRef, MagicEura);
    FIELD(float, Cutscene1Offtime, 3);  // seconds

    void CutScene2() {}
    void CutScene3() {}

    // What this level does differently.
    void FireAlarmPressed() override;
    void LowerDoorOpened() override;
    void GoalReached(LevelCompletePlayer& goal) override;
};
