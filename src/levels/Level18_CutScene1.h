#pragma once

#include "levels/Scenario.h"

// The scenario of level 18. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level18_CutScene1 : public Scenario<Level18_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level18_CutScene1";
    static void Describe(platform::ClassBuilder<Level18_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, MagicEuraForOil);
    FIELD(ObjectRef, PlayerHideMagicEura);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(int, num, 0);

    void CutScene2() {}

    // What this level does differently.
    void CheckPointReached() override { ++num; }
    void OilPumpTaken() override;
    void OilReachedFloor(OilCheckOnFloor& drops) override;
};
