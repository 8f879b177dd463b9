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

    // After a missed plate: the neighbour, frozen while the message showed, comes running.
    void MissedPan();

    // What this level does differently.
    void MissedPanMessageClosed() override;
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
    void NeighbourMissed(DetectEnemy& by) override;

  private:
    static constexpr float kDazed = 2;  // seconds a plate leaves him standing
    platform::TimedSequence AfterPanHit();
};
