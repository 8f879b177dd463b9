#pragma once

#include "levels/LevelScenario.h"

// The scenario of level 2. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level2_CutScene1 : public platform::Behaviour<Level2_CutScene1, LevelScenario> {
  public:
    static constexpr const char* kClassName = "Level2_CutScene1";
    static inline platform::Published<Level2_CutScene1> instance;
    static void Describe(platform::ClassBuilder<Level2_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef waterGun_FootStep;
    platform::ObjectRef waterGun;
    platform::ObjectRef GotoFealFearPointEnemy;
    float Cutscene1Offtime = 3;  // seconds

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Dialog1Close() {}
    void CutScene2() {}
    void OpenDoorsMain() {}

    // What this level does differently.
    void WaterGunTaken() override;
    void SimpleDoorOpened() override;

  private:
    static constexpr float kCutScene2AfterDoor = 1.5f;  // seconds from the door to cut scene 2
    static constexpr float kChaseAfterDoor = 2;         // metres
    platform::TimedSequence CutScene2AfterDoor();
};
