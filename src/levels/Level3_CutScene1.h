#pragma once

#include "levels/Scenario.h"

// Level 3: take the napkin (cut scene 2 follows), take the water bottle it reveals, and hit the
// neighbour with it; a first miss gives a second bottle, a second miss fails the level.
class Level3_CutScene1 : public Scenario<Level3_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level3_CutScene1";
    static void Describe(platform::ClassBuilder<Level3_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, EnemyTransFormPosition);
    FIELD(ObjectRef, napkin);
    FIELD(ObjectRef, WaterBottle);
    FIELD(ObjectRef, WaterBottle2);  // shown after the first throw misses
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(ObjectRef, UpperRoomDoor);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, OpenUpperRoomMostRight);
    FIELD(ObjectRef, ClosedUpperRoomMostRight);
    FIELD(ObjectRef, OpenUpperRoomWithStairs);
    FIELD(ObjectRef, ClosedUpperRoomWithStairs);
    FIELD(ObjectRef, napkin_FootStep);
    FIELD(ObjectRef, water_FootStep);
    FIELD(ObjectRef, throwWater_FootStep);

    void Start() override;
    void Dialog1Close();
    void CutScene2();
    void OpenDoorsMain();

    void NapkinTaken() override;
    void WaterBottleTaken() override;
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
    void NeighbourMissed(DetectEnemy& by) override;

  private:
    static constexpr float kBeforeCutScene2 = 2.5f;  // seconds: the cut scene's sound plays
    static constexpr float kDazed = 2;  // seconds the struck neighbour stands before he flees

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
    TimedSequence AfterBottleHit();
};
