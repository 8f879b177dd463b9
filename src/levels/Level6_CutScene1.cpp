/*
 * Runs level 6 from the opening through the oil trap to the apple. OilPumpTaken reveals where to
 * pour, OilReachedFloor hands both auras to the drops, and Level6_Cutscene2On calls CutScene2 when
 * the player steps into the hiding aura. CutScene2 clears the stage for the cut scene;
 * CutScene2off restores it, adds the apple and stops the clock.
 */
#include "levels/Level6_CutScene1.h"

#include "player/OilCheckOnFloor.h"
#include "player/PlayerInteractions.h"

using platform::TimedSequence;
using platform::Wait;

void Level6_CutScene1::Describe(platform::ClassBuilder<Level6_CutScene1>& c) {
    c.Field("Player", &Level6_CutScene1::Player);
    c.Field("Playerthings", &Level6_CutScene1::Playerthings);
    c.Field("Enemy", &Level6_CutScene1::Enemy);
    c.Field("Cutscene1", &Level6_CutScene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level6_CutScene1::Cutscene1Offtime);
    c.Field("OilSteps", &Level6_CutScene1::OilSteps);
    c.Field("Apple", &Level6_CutScene1::Apple);
    c.Field("Cutscene2", &Level6_CutScene1::Cutscene2);
    c.Field("Cutscene2Offtime", &Level6_CutScene1::Cutscene2Offtime);
    c.Field("MagicEuraForOil", &Level6_CutScene1::MagicEuraForOil);
    c.Field("PlayerHideMagicEura", &Level6_CutScene1::PlayerHideMagicEura);
    c.Field("ClosedMainDoor", &Level6_CutScene1::ClosedMainDoor);
    c.Op("Dialog1Close", &Level6_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level6_CutScene1::CutScene2);
}

void Level6_CutScene1::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene1->SetActive(true);
    ClosedMainDoor->SetActive(false);
    StartSequence(EndOpening(Cutscene1, Cutscene1Offtime));
}

void Level6_CutScene1::Dialog1Close() {
    // The neighbour stays away until the trap has sprung.
    Player->SetActive(true);
    // Puts back the door that Start hid for the opening.
    ClosedMainDoor->SetActive(true);
}

void Level6_CutScene1::OilPumpTaken() {
    MagicEuraForOil->SetActive(true);
    OilSteps->SetActive(false);
    Prompt(2);
}

void Level6_CutScene1::CutScene2() {
    // This aura holds the trigger that leads here. While it is hidden, the player cannot step in
    // and start the cut scene a second time.
    PlayerHideMagicEura->SetActive(false);
    Enemy->SetActive(false);
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Cutscene2->SetActive(true);
    EmptyHands();
    StartSequence(CutScene2off());
}

TimedSequence Level6_CutScene1::CutScene2off() {
    co_await Wait{Cutscene2Offtime};
    Cutscene2->SetActive(false);
    PlayerInteractions::instance->ThrowButton->SetActive(false);
    PlayerInteractions::instance->FireButton->SetActive(false);
    OilSteps->SetActive(false);
    Player->SetActive(true);
    Apple->SetActive(true);
    Enemy->SetActive(true);
    // The prompt goes up before time stops, because closing it is what starts time again.
    Prompt(4);
    // Nothing moves until the prompt is closed, which sets the time going again.
    world().SetTimeScale(0);
}

// The level knows its two auras and the drops do not, so it passes them in and leaves the change
// from pouring spot to hiding place to the drops.
void Level6_CutScene1::OilReachedFloor(OilCheckOnFloor& drops) {
    drops.ShowHidingPlace(*MagicEuraForOil, *PlayerHideMagicEura);
}
