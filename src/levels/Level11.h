#pragma once

#include "levels/Scenario.h"

// The scenario of level 11. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level11 : public Scenario<Level11> {
  public:
    static constexpr const char* kClassName = "Level11";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, PasswordText);
    FIELD(float, Cutscene1Offtime, 3);  // seconds

    // What this level does differently.
    void ZoneEntered(CheckPlayerInMagicEura& zone) override;
    void ZoneLeft(CheckPlayerInMagicEura& zone) override;
};
