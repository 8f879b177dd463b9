#pragma once

#include "levels/Scenario.h"

// The scenario of level 12. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level12 : public Scenario<Level12> {
  public:
    static constexpr const char* kClassName = "Level12";
    static void Describe(platform::ClassBuilder<Level12>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef LevelCompleteMagicEura;
    platform::ObjectRef LevelUnlockInputField;
    float Cutscene1Offtime = 3;  // seconds

    // What this level does differently.
    void LockTriggerEntered() override { LevelUnlockInputField->SetActive(true); }
    void TorchTaken() override;
    void BatteriesCollected() override;
};
