#pragma once

#include "levels/Scenario.h"

// Level 8: pass the save points; after the fifth the neighbour keeps a closer watch; take the
// apple from the fridge to finish.
class Level8 : public Scenario<Level8> {
  public:
    static constexpr const char* kClassName = "Level8";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, OpenUpperRoomRight);
    FIELD(ObjectRef, ClosedUpperRoomRight);
    FIELD(ObjectRef, UpperRoomDoorWithStairs);
    FIELD(int, num, 0);  // save points passed

    void Start() override;
    void Update();

    void CheckPointReached() override { ++num; }

  private:
    static constexpr int kWatchfulAfter = 5;       // save points
    static constexpr float kWatchfulChase = 2.5f;  // metres
    static constexpr float kWatchfulCurrent = 2;   // metres

    FIELD(int, num1, 1);  // 1 until the prompt of the fifth save point has shown

    TimedSequence Cutscene1Off();
};
