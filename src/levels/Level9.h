#pragma once

#include "levels/Scenario.h"

// Level 9: hit the neighbour twice with thrown plates; after the second hit the main door opens
// and he runs off frightened. A miss sets him chasing at once.
class Level9 : public Scenario<Level9> {
  public:
    static constexpr const char* kClassName = "Level9";
    static void Describe(platform::ClassBuilder<Level9>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, Plate);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(int, TimeEnemyHit, 0);  // hits so far

    void Start() override;
    void Update();
    void MissedPan();
    void OpenDoorsMain();

    void MissedPanMessageClosed() override;
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
    void NeighbourMissed(DetectEnemy& by) override;

  private:
    static constexpr int kHitsToFrighten = 2;
    static constexpr float kChaseAfterMiss = 40;  // metres
    static constexpr float kRunAfterMiss = 3;     // metres per second
    static constexpr float kDazed = 2;            // seconds a plate leaves him standing

    TimedSequence Cutscene1Off();
    TimedSequence AfterPanHit();
};
