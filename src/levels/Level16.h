#pragma once

#include "levels/Scenario.h"

// The scenario of level 16. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level16 : public Scenario<Level16> {
  public:
    static constexpr const char* kClassName = "Level16";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(int, num, 0);

    // What this level does differently.
    void CheckPointReached() override { ++num; }
};
