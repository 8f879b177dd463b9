#pragma once

#include "levels/Scenario.h"

// The scenario of level 5. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level5_CutScene1 : public Scenario<Level5_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level5_CutScene1";
    static void Describe(platform::ClassBuilder<Level5_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef torch_FootStep;
    platform::ObjectRef LevelCompleteMagicEura;
    platform::ObjectRef footStep;
    float Cutscene1Offtime = 3;  // seconds

    void Dialog1Close() {}

    // What this level does differently.
    void TorchTaken() override;
    void BatteriesCollected() override;
};
