#pragma once

#include "levels/Scenario.h"

// Level 16: after the opening, a look at the house from the camera on his flag pole; then run
// the save points through the house. From the fifth on he keeps a closer watch, and taking the
// apple or the cola finishes the level.
class Level16 : public Scenario<Level16> {
  public:
    static constexpr const char* kClassName = "Level16";

    // How long the flag pole's camera shows the house (seconds): the length of its view.
    static constexpr float kFlagCameraView = 3;

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, FlagCamera);
    FIELD(ObjectRef, OpenUpperRoomRight);
    FIELD(ObjectRef, ClosedUpperRoomRight);
    FIELD(ObjectRef, UpperRoomDoorWithStairs);
    FIELD(ObjectRef, ClosedUpperRoomRightDoor);
    FIELD(ObjectRef, ClosedUpperLeftRoom);
    FIELD(int, num, 0);  // save points passed

    void Start() override;
    void Update();

    void CheckPointReached() override { ++num; }

  private:
    static constexpr int kWatchfulAfter = 5;  // save points
    static constexpr float kWatchful = 3;     // metres, both chase distances

    FIELD(int, num1, 1);  // 1 until the prompt of the fifth save point has shown

    TimedSequence Cutscene1Off();
    TimedSequence FlagCameraOff();
};
