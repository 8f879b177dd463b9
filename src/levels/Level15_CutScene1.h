#pragma once

#include "levels/Scenario.h"

// The scenario of level 15. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level15_CutScene1 : public Scenario<Level15_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level15_CutScene1";
    static void Describe(platform::ClassBuilder<Level15_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(float, Cutscene1Offtime, 3);  // seconds

    // The main door opens and the neighbour's way out is marked.
    void OpenDoorsMain();

    // What this level does differently.
    void NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) override;
    void NeighbourMissed(DetectEnemy& by) override;
};
