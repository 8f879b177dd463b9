#pragma once

#include "levels/Scenario.h"

// The scenario of level 12. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level12 : public Scenario<Level12> {
  public:
    static constexpr const char* kClassName = "Level12";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, LevelCompleteMagicEura);
    FIELD(ObjectRef, LevelUnlockInputField);
    FIELD(float, Cutscene1Offtime, 3);  // seconds

    // What this level does differently.
    void LockTriggerEntered() override { LevelUnlockInputField->SetActive(true); }
    void TorchTaken() override;
    void BatteriesCollected() override;
};
