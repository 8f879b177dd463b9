#pragma once

#include "levels/Scenario.h"

// Level 23: press the fire alarm so the neighbour leaves the house for good and the kids come
// back; open the lower door for them; then reach the glow behind it, and the main door opens on
// two closing cut scenes.
class Level23 : public Scenario<Level23> {
  public:
    static constexpr const char* kClassName = "Level23";
    static void Describe(platform::ClassBuilder<Level23>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, EnemyTransFormPosition);  // where the alarm sends him, out of the level
    FIELD(ObjectRef, ClosedUpperMostRightRoomDoor);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene3);
    FIELD(float, Cutscene3Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene4);
    FIELD(float, Cutscene4Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, Kids);
    FIELD(ObjectRef, MagicEura);    // the glow behind the lower door, with the level's goal in it
    FIELD(ObjectRef, OffMeshLink);  // the way through the lower door, open with the glow
    FIELD(ObjectRef, alarm_FootStep);      // footprints to the fire alarm, until it rings
    FIELD(ObjectRef, lowerDoor_FootStep);  // from the alarm to the kids, until the door opens

    void Start() override;
    void CutScene2();
    void CutScene3();
    void OpenDoorsMain();

    void FireAlarmPressed() override;
    void LowerDoorOpened() override;
    void GoalReached(LevelCompletePlayer& goal) override;

  private:
    TimedSequence Cutscene1Off();
    TimedSequence CutScene2off();
    TimedSequence CutScene3On();
    TimedSequence LevelComp();
};
