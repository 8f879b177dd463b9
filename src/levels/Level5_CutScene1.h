#pragma once

#include "levels/Scenario.h"

// Level 5: in the dark house, take the torch, collect the two batteries that make it shine, and
// walk into the completion aura that the second battery reveals.
class Level5_CutScene1 : public Scenario<Level5_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level5_CutScene1";
    static void Describe(platform::ClassBuilder<Level5_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, LevelCompleteMagicEura);
    FIELD(ObjectRef, DirectionalLight);
    FIELD(ObjectRef, ClosedUpperRoomWithStairs);
    FIELD(ObjectRef, torch_FootStep);  // shown by the torch hint
    FIELD(ObjectRef, footStep);        // to the completion aura
    FIELD(ObjectRef, Cell1);
    FIELD(ObjectRef, Cell2);

    void Start() override;
    void Dialog1Close();

    void TorchTaken() override;
    void BatteriesCollected() override;
    void TorchHintGranted() override { torch_FootStep->SetActive(true); }

  private:
    TimedSequence Cutscene1Off();
};
