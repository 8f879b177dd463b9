#pragma once

#include "levels/Scenario.h"

// The scenario of level 19. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level19_CutScene1 : public Scenario<Level19_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level19_CutScene1";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, MagicEuraForPowder);
    FIELD(float, Cutscene1Offtime, 3);  // seconds

    // What this level does differently.
    void PowderTaken() override;
};
