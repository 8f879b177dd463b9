#include "levels/Level6_CutScene1.h"

#include "player/OilCheckOnFloor.h"
#include "player/PlayerInteractions.h"

using platform::TimedSequence;

void Level6_CutScene1::Describe(platform::ClassBuilder<Level6_CutScene1>& c) {
    c.Op("Dialog1Close", &Level6_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level6_CutScene1::CutScene2);
}

void Level6_CutScene1::Start() {
    ClosedMainDoor->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level6_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Prompt(1);
}

void Level6_CutScene1::Dialog1Close() {
    // The neighbour stays away until the trap has sprung.
    Show({Player, ClosedMainDoor});
}

void Level6_CutScene1::OilPumpTaken() {
    MagicEuraForOil->SetActive(true);
    OilSteps->SetActive(false);
    Prompt(2);
}

void Level6_CutScene1::CutScene2() {
    PlayerHideMagicEura->SetActive(false);
    EmptyHands();
    StartSequence(CutScene2off());
}

// He comes home, slips on the oil, and the apple is there for the taking.
TimedSequence Level6_CutScene1::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Enemy, Player, Playerthings});
    PlayerInteractions& hands = *PlayerInteractions::instance;
    Hide({hands.ThrowButton, hands.FireButton, OilSteps});
    Show({Player, Apple, Enemy});
    Prompt(4);
    // Nothing moves until the prompt is closed, which sets the time going again.
    world().SetTimeScale(0);
}

// The level knows its two auras and the drops do not, so it passes them in and leaves the change
// from pouring spot to hiding place to the drops.
void Level6_CutScene1::OilReachedFloor(OilCheckOnFloor& drops) {
    drops.ShowHidingPlace(*MagicEuraForOil, *PlayerHideMagicEura);
}
