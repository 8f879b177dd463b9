#pragma once

#include "levels/LevelScenario.h"

// The scenario of level 10. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level10 : public platform::Behaviour<Level10, LevelScenario> {
  public:
    static constexpr const char* kClassName = "Level10";
    static inline platform::Published<Level10> instance;
    static void Describe(platform::ClassBuilder<Level10>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef Kids;
    float Cutscene1Offtime = 3;  // seconds

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void CutScene2() {}

    // What this level does differently.
    void StoreRoomDoorOpened() override;
    void GoalReached(LevelCompletePlayer& goal) override;
};
