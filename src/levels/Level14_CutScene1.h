#pragma once

#include "levels/Scenario.h"

// Level 7 (this class sits at level 7; `Level7_CutScene1` sits at level 14): take the medicine
// cup, carry it into the medicine zone (cut scene 2), then walk into the completion trigger by
// the apple juice set out after it (cut scene 3). This level has no neighbour to meet.
class Level14_CutScene1 : public Scenario<Level14_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level14_CutScene1";
    static void Describe(platform::ClassBuilder<Level14_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, PlayerTransform);  // where the player stands after cut scene 2
    FIELD(ObjectRef, MedicineWithCup);
    FIELD(ObjectRef, AppleWithJuice);
    FIELD(ObjectRef, MagicEuraLight);  // the medicine zone's aura
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene3);
    FIELD(float, Cutscene3Offtime, 3);  // seconds

    void Start() override;
    void CutScene2();
    void CutScene3();

    void MedicineTaken() override;
    void ZoneEntered(CheckPlayerInMagicEura& zone) override;
    void GoalReached(LevelCompletePlayer& goal) override;

  private:
    static constexpr float kBeforeCutScene2 = 1;     // seconds
    static constexpr float kBeforeCutScene3 = 1.5f;  // seconds

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
    TimedSequence CutScene3On();
    TimedSequence CutScene3off();
};
