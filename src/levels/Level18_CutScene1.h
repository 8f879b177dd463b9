#pragma once

#include "levels/Scenario.h"

// The scenario of level 18. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level18_CutScene1 : public Scenario<Level18_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level18_CutScene1";
    static void Describe(platform::ClassBuilder<Level18_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef MagicEuraForOil;
    platform::ObjectRef PlayerHideMagicEura;
    float Cutscene1Offtime = 3;  // seconds
    int num = 0;

    void CutScene2() {}

    // What this level does differently.
    void CheckPointReached() override { ++num; }
    void OilPumpTaken() override;
    void OilReachedFloor(OilCheckOnFloor& drops) override;
};
