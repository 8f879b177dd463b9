#pragma once

#include "levels/Scenario.h"

// Level 20: the bubble once more. Trap him in a bubble from the bubble gun; when it lets him go
// the way out shows. His front door stands in the opening and is gone after it.
class Level20_CutScene1 : public Scenario<Level20_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level20_CutScene1";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, MainDoor);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, LevelCompleteMagicEura);

    void Start() override;

    void NeighbourDropped(DetectEnemy& bubble) override;

  private:
    TimedSequence Cutscene1Off();
};
