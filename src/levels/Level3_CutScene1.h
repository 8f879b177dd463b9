#pragma once

#include "levels/Scenario.h"

// The scenario of level 3. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level3_CutScene1 : public Scenario<Level3_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level3_CutScene1";
    static void Describe(platform::ClassBuilder<Level3_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef napkin_FootStep;
    platform::ObjectRef napkin;
    platform::ObjectRef water_FootStep;
    platform::ObjectRef throwWater_FootStep;
    platform::ObjectRef WaterBottle;
    platform::ObjectRef WaterBottle2;
    platform::ObjectRef GotoFealFearPointEnemy;
    float Cutscene1Offtime = 3;  // seconds

    void Dialog1Close() {}
    void CutScene2() {}
    void OpenDoorsMain() {}

    // What this level does differently.
    void NapkinTaken() override;
    void WaterBottleTaken() override;
};
