#pragma once

#include "levels/Scenario.h"

// Level 15: hit the neighbour with a thrown plate; the main door opens and, frightened, he runs
// out of his own house. A throw that misses can be tried again.
class Level15_CutScene1 : public Scenario<Level15_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level15_CutScene1";
    static void Describe(platform::ClassBuilder<Level15_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, MainDoor);  // the main door's own place in the opening
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(ObjectRef, OpenDoorWithStairs);
    FIELD(ObjectRef, ClosedDoorWithStairs);

    void Start() override;
    // The main door opens and the neighbour's way out is marked.
    void OpenDoorsMain();

    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
    void NeighbourMissed(DetectEnemy& by) override;

  private:
    TimedSequence Cutscene1Off();
};
