#pragma once

#include "levels/Scenario.h"

// The scenario of level 14. Its cut scenes and objectives are still to come; it already
// carries what the player, the neighbour and the triggers reach through its instance, and
// what its level does differently when they tell it.
class Level7_CutScene1 : public Scenario<Level7_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level7_CutScene1";
    static void Describe(platform::ClassBuilder<Level7_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(ObjectRef, GotoFealFearPointEnemy);
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, MainCamera);  // the player's camera, with the shake
    FIELD(float, Cutscene1Offtime, 3);      // seconds

    void Dialog1Close() {}
    // The main door opens and the neighbour's way out is marked; a second later the house
    // shakes for ten seconds.
    void OpenDoorsMain();

  private:
    TimedSequence EarthQuakeEffect();
    TimedSequence EarthQuakeEffectOff();
};
