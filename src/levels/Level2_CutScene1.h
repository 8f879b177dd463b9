#pragma once

#include "levels/Scenario.h"

// Level 2: open the watched door while the neighbour is out of its zone (cut scene 2), take the
// water gun that is then revealed, and soak the second neighbour with it: the main door opens
// and he runs off frightened.
class Level2_CutScene1 : public Scenario<Level2_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level2_CutScene1";
    static void Describe(platform::ClassBuilder<Level2_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;        // the neighbour of the first part of the level
    platform::ObjectRef EnemyForGun;  // the neighbour of the water-gun part, after cut scene 2
    platform::ObjectRef EnemyTransFormPosition;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 3;  // seconds
    platform::ObjectRef ClosedMainDoor;
    platform::ObjectRef OpenMainDoor;
    platform::ObjectRef GotoFealFearPointEnemy;
    platform::ObjectRef waterGun_FootStep;
    platform::ObjectRef waterGun;
    platform::ObjectRef OpenUpperMostRightRoomDoor;
    platform::ObjectRef ClosedUpperMostRightRoomDoor;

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

    platform::TimedSequence CutScene2AfterDoor();
    platform::TimedSequence CutScene2On();
    platform::TimedSequence CutScene2off();
};
