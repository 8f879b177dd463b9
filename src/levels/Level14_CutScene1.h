#pragma once

#include "levels/Scenario.h"

// Level 7 (this class sits at level 7; `Level7_CutScene1` sits at level 14): take the medicine
// cup, carry it into the medicine zone (cut scene 2), then walk into the completion trigger by
// the apple juice set out after it (cut scene 3). This level has no neighbour to meet.
class Level14_CutScene1 : public Scenario<Level14_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level14_CutScene1";
    static void Describe(platform::ClassBuilder<Level14_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef PlayerTransform;  // where the player stands after cut scene 2
    platform::ObjectRef MedicineWithCup;
    platform::ObjectRef AppleWithJuice;
    platform::ObjectRef MagicEuraLight;  // the medicine zone's aura
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 3;  // seconds
    platform::ObjectRef Cutscene3;
    float Cutscene3Offtime = 3;  // seconds

    void Start() override;
    void CutScene2();
    void CutScene3();

    void MedicineTaken() override;
    void ZoneEntered(CheckPlayerInMagicEura& zone) override;
    void GoalReached(LevelCompletePlayer& goal) override;

  private:
    static constexpr float kBeforeCutScene2 = 1;     // seconds
    static constexpr float kBeforeCutScene3 = 1.5f;  // seconds

    platform::TimedSequence Cutscene1Off();
    platform::TimedSequence CutScene2On();
    platform::TimedSequence CutScene2off();
    platform::TimedSequence CutScene3On();
    platform::TimedSequence CutScene3off();
};
