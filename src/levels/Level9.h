#pragma once

#include "levels/Scenario.h"

// The scenario of level 9. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level9 : public Scenario<Level9> {
  public:
    static constexpr const char* kClassName = "Level9";
    static void Describe(platform::ClassBuilder<Level9>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Cutscene1;
    platform::ObjectRef GotoFealFearPointEnemy;
    float Cutscene1Offtime = 3;  // seconds
    int TimeEnemyHit = 0;

    void MissedPan() {}

    // What this level does differently.
    void MissedPanMessageClosed() override;
};
