#pragma once

#include "levels/Scenario.h"

// Level 3: take the napkin (cut scene 2 follows), take the water bottle it reveals, and hit the
// neighbour with it; a first miss gives a second bottle, a second miss fails the level.
class Level3_CutScene1 : public Scenario<Level3_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level3_CutScene1";
    static void Describe(platform::ClassBuilder<Level3_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef EnemyTransFormPosition;
    platform::ObjectRef napkin;
    platform::ObjectRef WaterBottle;
    platform::ObjectRef WaterBottle2;  // shown after the first throw misses
    platform::ObjectRef ClosedMainDoor;
    platform::ObjectRef OpenMainDoor;
    platform::ObjectRef GotoFealFearPointEnemy;
    platform::ObjectRef UpperRoomDoor;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 3;  // seconds
    platform::ObjectRef OpenUpperRoomMostRight;
    platform::ObjectRef ClosedUpperRoomMostRight;
    platform::ObjectRef OpenUpperRoomWithStairs;
    platform::ObjectRef ClosedUpperRoomWithStairs;
    platform::ObjectRef napkin_FootStep;
    platform::ObjectRef water_FootStep;
    platform::ObjectRef throwWater_FootStep;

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

    platform::TimedSequence CutScene2On();
    platform::TimedSequence CutScene2off();
    platform::TimedSequence AfterBottleHit();
};
