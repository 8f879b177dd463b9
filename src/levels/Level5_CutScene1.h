#pragma once

#include "levels/Scenario.h"

// Level 5: in the dark house, take the torch, collect the two batteries that make it shine, and
// walk into the completion aura that the second battery reveals.
class Level5_CutScene1 : public Scenario<Level5_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level5_CutScene1";
    static void Describe(platform::ClassBuilder<Level5_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef LevelCompleteMagicEura;
    platform::ObjectRef DirectionalLight;
    platform::ObjectRef ClosedUpperRoomWithStairs;
    platform::ObjectRef torch_FootStep;  // shown by the torch hint
    platform::ObjectRef footStep;        // to the completion aura
    platform::ObjectRef Cell1;
    platform::ObjectRef Cell2;

    void Start() override;
    void Dialog1Close();

    void TorchTaken() override;
    void BatteriesCollected() override;
};
