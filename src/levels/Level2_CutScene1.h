#pragma once

#include "levels/Scenario.h"

// Level 2: open the watched door while the neighbour is out of its zone (cut scene 2), take the
// water gun that is then revealed, and soak the second neighbour with it: the main door opens
// and he runs off frightened.
class Level2_CutScene1 : public Scenario<Level2_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level2_CutScene1";
    static void Describe(platform::ClassBuilder<Level2_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);        // the neighbour of the first part of the level
    FIELD(ObjectRef, EnemyForGun);  // the neighbour of the water-gun part, after cut scene 2
    FIELD(ObjectRef, EnemyTransFormPosition);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(ObjectRef, waterGun_FootStep);
    FIELD(ObjectRef, waterGun);
    FIELD(ObjectRef, OpenUpperMostRightRoomDoor);
    FIELD(ObjectRef, ClosedUpperMostRightRoomDoor);

    void Start() override;
    void Dialog1Close();
    void CutScene2();
    void OpenDoorsMain();

    void WaterGunTaken() override;
    void SimpleDoorOpened() override;
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
    void NeighbourMissed(DetectEnemy& by) override;

  private:
    static constexpr float kCutScene2AfterDoor = 1.5f;  // seconds from the door to CutScene2
    static constexpr float kBeforeCutScene2 = 1;        // seconds
    static constexpr float kChaseAfterDoor = 2;         // metres

    bool doorGaveAway_ = false;  // the watched door has been opened behind his back

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2AfterDoor();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
};
