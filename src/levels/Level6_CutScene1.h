#pragma once

#include "levels/Scenario.h"

// Level 6: take the oil pump, pour oil on the marked spot, hide in the aura that then appears
// (cut scene 2: the neighbour slips on the oil), and take the apple. The game stands still after
// the cut scene until its prompt is closed.
class Level6_CutScene1 : public Scenario<Level6_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level6_CutScene1";
    static void Describe(platform::ClassBuilder<Level6_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, OilSteps);
    FIELD(ObjectRef, Apple);
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);      // seconds
    FIELD(ObjectRef, MagicEuraForOil);      // where to pour the oil
    FIELD(ObjectRef, PlayerHideMagicEura);  // where to hide; holds the cut-scene trigger
    FIELD(ObjectRef, ClosedMainDoor);

    void Start() override;
    void Dialog1Close();
    void CutScene2();

    void OilPumpTaken() override;
    void OilReachedFloor(OilCheckOnFloor& drops) override;
    void HidingPlaceEntered() override { CutScene2(); }

  private:
    TimedSequence Cutscene1Off();
    TimedSequence CutScene2off();
};
