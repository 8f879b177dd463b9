#pragma once

#include "levels/Scenario.h"

// The scenario of level 2. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level2_CutScene1 : public Scenario<Level2_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level2_CutScene1";
    static void Describe(platform::ClassBuilder<Level2_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef waterGun_FootStep;
    platform::ObjectRef waterGun;
    platform::ObjectRef GotoFealFearPointEnemy;
    float Cutscene1Offtime = 3;  // seconds

    void Dialog1Close() {}
    void CutScene2() {}
    void OpenDoorsMain() {}

    // What this level does differently.
    void WaterGunTaken() override;
    void SimpleDoorOpened() override;

  private:
    static constexpr float kCutScene2AfterDoor = 1.5f;  // seconds from the door to cut scene 2
    static constexpr float kChaseAfterDoor = 2;         // metres
    platform::TimedSequence CutScene2AfterDoor();
};
