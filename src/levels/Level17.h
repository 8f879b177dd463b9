#pragma once

#include "levels/Scenario.h"

// Level 17: his television blares from the end of the opening until its switch is pressed; the
// fry pan shown then is to be thrown at him. The hit shows the save points and sets him after
// the player; they lead to the aura whose trigger plays the closing cut scene.
class Level17 : public Scenario<Level17> {
  public:
    static constexpr const char* kClassName = "Level17";
    static void Describe(platform::ClassBuilder<Level17>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(platform::Ref<platform::AudioSource>, TVSound);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, FryPan);           // shown when the television is switched off
    FIELD(ObjectRef, CheckPoints);      // shown when the pan hits him
    FIELD(ObjectRef, MagicEuraLight);   // the way out; goes as the closing cut scene starts
    FIELD(int, num, 0);                 // save points passed

    void Start() override;
    void Update();
    void CutScene2();

    void CheckPointReached() override { ++num; }
    void SwitchPressed() override;
    void GoalReached(LevelCompletePlayer& goal) override;
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;

  private:
    static constexpr int kPromptAfter = 4;     // save points: the prompt comes with the next
    static constexpr float kAfterThePan = 20;  // metres, both chase distances

    FIELD(int, num1, 1);  // 1 until the save points' prompt has shown

    TimedSequence Cutscene1Off();
    TimedSequence Cutscene2Off();
};
