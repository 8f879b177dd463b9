#pragma once

#include "levels/Scenario.h"

// The scenario of level 10. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level10 : public Scenario<Level10> {
  public:
    static constexpr const char* kClassName = "Level10";
    static void Describe(platform::ClassBuilder<Level10>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef Kids;
    float Cutscene1Offtime = 3;  // seconds

    void CutScene2() {}

    // What this level does differently.
    void StoreRoomDoorOpened() override;
    void GoalReached(LevelCompletePlayer& goal) override;
};
