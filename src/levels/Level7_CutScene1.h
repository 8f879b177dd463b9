#pragma once

#include "levels/Scenario.h"

// Level 14 (this class sits at level 14; `Level14_CutScene1` sits at level 7): creep up to the
// junk room, where cut scene 2 shows the neighbour come out to guard the front door and leave a
// bottle behind; throw it at him and he flees through the opening front door, with an
// earthquake; then out into the completion aura.
class Level7_CutScene1 : public Scenario<Level7_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level7_CutScene1";
    static void Describe(platform::ClassBuilder<Level7_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, MainCamera);  // the player's camera, with the shake
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, EnemyTransFormPosition);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, LevelCompleteMagicEura);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(ObjectRef, Bottle);
    FIELD(ObjectRef, OpenUpperMostRightRoomDoor);
    FIELD(ObjectRef, ClosedUpperMostRightRoomDoor);

    void Start() override;
    void Dialog1Close();
    void CutScene2();
    // The main door opens and the neighbour's way out is marked; a second later the house
    // shakes for ten seconds.
    void OpenDoorsMain();

    // What this level does differently.
    void NextSceneTriggered() override { CutScene2(); }
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;

  private:
    static constexpr float kBeforeCutScene2 = 1;  // seconds
    static constexpr float kQuakeDelay = 1;       // seconds from the hit to the shaking
    static constexpr float kQuakeLength = 10;     // seconds the house shakes
    static constexpr float kQuakeMagnitude = 4;   // degrees
    static constexpr float kQuakeRoughness = 4;   // shakes per second
    static constexpr float kQuakeFadeIn = 0.1f;   // seconds

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
    TimedSequence EarthQuakeEffect();
    TimedSequence EarthQuakeEffectOff();
};
