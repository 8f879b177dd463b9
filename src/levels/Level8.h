#pragma once

#include "levels/Scenario.h"

// Level 8: pass the save points; after the fifth the neighbour keeps a closer watch; take the
// apple from the fridge to finish.
class Level8 : public Scenario<Level8> {
  public:
    static constexpr const char* kClassName = "Level8";
    static void Describe(platform::ClassBuilder<Level8>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef OpenUpperRoomRight;
    platform::ObjectRef ClosedUpperRoomRight;
    platform::ObjectRef UpperRoomDoorWithStairs;
    int num = 0;  // save points passed

    void Start() override;
    void Update();

    void CheckPointReached() override { ++num; }

  private:
    static constexpr int kWatchfulAfter = 5;       // save points
    static constexpr float kWatchfulChase = 2.5f;  // metres
    static constexpr float kWatchfulCurrent = 2;   // metres

    int num1 = 1;  // 1 until the prompt of the fifth save point has shown

    platform::TimedSequence Cutscene1Off();
};
