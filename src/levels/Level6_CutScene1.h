#pragma once

#include "levels/Scenario.h"

// Level 6: take the oil pump, pour oil on the marked spot, hide in the aura that then appears
// (cut scene 2: the neighbour slips on the oil), and take the apple. The game stands still after
// the cut scene until its prompt is closed.
class Level6_CutScene1 : public Scenario<Level6_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level6_CutScene1";
    static void Describe(platform::ClassBuilder<Level6_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef OilSteps;
    platform::ObjectRef Apple;
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 3;               // seconds
    platform::ObjectRef MagicEuraForOil;      // where to pour the oil
    platform::ObjectRef PlayerHideMagicEura;  // where to hide; holds the cut-scene trigger
    platform::ObjectRef ClosedMainDoor;

    void Start() override;
    void Dialog1Close();
    void CutScene2();

    void OilPumpTaken() override;
    void OilReachedFloor(OilCheckOnFloor& drops) override;

  private:
    platform::TimedSequence CutScene2off();
};
