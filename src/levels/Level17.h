#pragma once

#include "levels/Scenario.h"

// The scenario of level 17. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level17 : public Scenario<Level17> {
  public:
    static constexpr const char* kClassName = "Level17";
    static void Describe(platform::ClassBuilder<Level17>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, CheckPoints);
    FIELD(ObjectRef, FryPan);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(int, num, 0);

    void CutScene2() {}

    // What this level does differently.
    void CheckPointReached() override { ++num; }
    void SwitchPressed() override;
    void GoalReached(LevelCompletePlayer& goal) override;
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
};
