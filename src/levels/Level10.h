#pragma once

#include "levels/Scenario.h"

// Level 10: open the store room to free the kids shut in there, then reach the completion
// trigger; the main door opens, two cut scenes follow and the level ends.
class Level10 : public Scenario<Level10> {
  public:
    static constexpr const char* kClassName = "Level10";
    static void Describe(platform::ClassBuilder<Level10>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene3);
    FIELD(float, Cutscene3Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, Kids);  // shown when the store-room door is first opened

    void Start() override;
    void CutScene2();
    void OpenDoorsMain();

    void StoreRoomDoorOpened() override;
    void GoalReached(LevelCompletePlayer& goal) override;

  private:
    static constexpr float kBeforeCutScene2 = 2.5f;  // seconds

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
    TimedSequence CutScene3off();
};
