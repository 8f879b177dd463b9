#pragma once

#include "levels/Scenario.h"

// Level 21: pass the save points; after the fifth the neighbour keeps a closer watch; take the
// apple or a cola to finish.
class Level21 : public Scenario<Level21> {
  public:
    static constexpr const char* kClassName = "Level21";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, MainDoor);         // hidden while the opening looks in at the front
    FIELD(ObjectRef, OpenUpperRoomRight);
    FIELD(ObjectRef, ClosedUpperRoomRight);
    FIELD(ObjectRef, UpperRoomDoorWithStairs);
    FIELD(int, num, 0);  // save points passed

    void Start() override;
    void Update();

    void CheckPointReached() override { ++num; }

  private:
    static constexpr int kOnGuardAfter = 5;    // save points
    static constexpr float kOnGuardChase = 3;  // metres

    FIELD(int, num1, 1);  // 1 until the prompt of the fifth save point has shown

    TimedSequence Cutscene1Off();
};
