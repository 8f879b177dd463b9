#pragma once

#include "levels/Scenario.h"

// Level 19: take the powder and spread it where the aura marks. Two seconds later he hunts the
// player from anywhere in the house, and the save points lead to the way out.
class Level19_CutScene1 : public Scenario<Level19_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level19_CutScene1";

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);     // seconds
    FIELD(ObjectRef, MagicEuraForPowder);  // where to spread it; holds the powder's trigger
    FIELD(ObjectRef, CheckPoints);         // shown when the powder is spread
    FIELD(ObjectRef, ParticlePowder);      // the cloud of spread powder

    void Start() override;

    void PowderTaken() override;
    void PowderPlaceEntered(platform::SceneObject& place) override;

  private:
    static constexpr float kBeforeTheHunt = 2;  // seconds from stepping in to the cloud
    static constexpr float kHunting = 100;      // metres, both chase distances: all the house

    TimedSequence Cutscene1Off();
    // Each entry starts one: a second entry before the first is over repeats its effects.
    TimedSequence ActionTriggerEneter(ObjectRef place);
};
