#pragma once

#include "levels/Scenario.h"

// Level 13: trap the neighbour in a bubble from the bubble gun; when the bubble lets him go the
// completion aura shows, and the player runs for it before he catches up.
class Level13_CutScene1 : public Scenario<Level13_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level13_CutScene1";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, MainDoor);  // the main door's own place in the opening
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, LevelCompleteMagicEura);

    void Start() override;

    // What this level does differently.
    void NeighbourDropped(DetectEnemy& bubble) override;

  private:
    TimedSequence Cutscene1Off();
};
