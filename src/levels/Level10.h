#pragma once

#include "levels/Scenario.h"

// Level 10: open the store room to free the kids shut in there, then reach the completion
// trigger; the main door opens, two cut scenes follow and the level ends.
class Level10 : public Scenario<Level10> {
  public:
    static constexpr const char* kClassName = "Level10";
    static void Describe(platform::ClassBuilder<Level10>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 3;  // seconds
    platform::ObjectRef Cutscene3;
    float Cutscene3Offtime = 3;  // seconds
    platform::ObjectRef ClosedMainDoor;
    platform::ObjectRef OpenMainDoor;
    platform::ObjectRef Kids;  // shown when the store-room door is first opened

    void Start() override;
    void CutScene2();
    void OpenDoorsMain();

    void StoreRoomDoorOpened() override;
    void GoalReached(LevelCompletePlayer& goal) override;

  private:
    static constexpr float kBeforeCutScene2 = 2.5f;  // seconds

    platform::TimedSequence Cutscene1Off();
    platform::TimedSequence CutScene2On();
    platform::TimedSequence CutScene2off();
    platform::TimedSequence CutScene3off();
};
