#pragma once

#include "levels/Scenario.h"

// The scenario of level 13. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level13_CutScene1 : public Scenario<Level13_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level13_CutScene1";
    static void Describe(platform::ClassBuilder<Level13_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef LevelCompleteMagicEura;
    float Cutscene1Offtime = 3;  // seconds

    // What this level does differently.
    void NeighbourDropped(DetectEnemy& bubble) override;
};
