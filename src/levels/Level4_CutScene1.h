#pragma once

#include "levels/LevelScenario.h"

// The scenario of level 4. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level4_CutScene1 : public platform::Behaviour<Level4_CutScene1, LevelScenario> {
  public:
    static constexpr const char* kClassName = "Level4_CutScene1";
    static inline platform::Published<Level4_CutScene1> instance;
    static void Describe(platform::ClassBuilder<Level4_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef LightMagicEura;
    platform::ObjectRef map_FootStep;
    platform::ObjectRef footStep;
    float Cutscene1Offtime = 3;  // seconds

    void Awake() override { instance = this; }
    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Dialog1Close() {}
    void CutScene2() {}

    // What this level does differently.
    void MapTaken() override;
};
