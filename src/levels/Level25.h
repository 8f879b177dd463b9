#pragma once

#include "levels/LevelScenario.h"

// The scenario of level 25. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level25 : public platform::Behaviour<Level25, LevelScenario> {
  public:
    static constexpr const char* kClassName = "Level25";
    static inline platform::Published<Level25> instance;
    static void Describe(platform::ClassBuilder<Level25>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void CountTrigger() {}

    // What this level does differently.
    void GoalReached(LevelCompletePlayer& goal) override;
};
