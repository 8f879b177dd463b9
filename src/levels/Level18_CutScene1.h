#pragma once

#include "levels/Scenario.h"

// Level 18: the oil trap once more. Take the oil pump, pour oil on the marked spot and hide in
// the aura that then shows (cut scene 2: he comes home and slips); then run the save points to
// the completion aura. He stays away until the trap has sprung.
class Level18_CutScene1 : public Scenario<Level18_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level18_CutScene1";
    static void Describe(platform::ClassBuilder<Level18_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);      // seconds
    FIELD(ObjectRef, MagicEuraForOil);      // where to pour the oil
    FIELD(ObjectRef, PlayerHideMagicEura);  // where to hide; holds the cut-scene trigger
    FIELD(ObjectRef, CheckPoints);          // shown after the trap
    FIELD(ObjectRef, ClosedUpperRoomRightDoor);
    FIELD(ObjectRef, ClosedUpperLeftRoom);
    FIELD(int, num, 0);  // save points passed

    void Start() override;
    void Update();
    void CutScene2();

    void CheckPointReached() override { ++num; }
    void OilPumpTaken() override;
    void OilReachedFloor(OilCheckOnFloor& drops) override;
    void HidingPlaceEntered() override { CutScene2(); }

  private:
    static constexpr int kPromptAfter = 4;  // save points: the prompt comes with the next

    FIELD(int, num1, 1);  // 1 until the save points' prompt has shown

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2off();
};
