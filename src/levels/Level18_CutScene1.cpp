#include "levels/Level18_CutScene1.h"

#include "player/OilCheckOnFloor.h"
#include "player/PlayerInteractions.h"

using platform::TimedSequence;

void Level18_CutScene1::Describe(platform::ClassBuilder<Level18_CutScene1>& c) {
    c.Op("CutScene2", &Level18_CutScene1::CutScene2);
}

void Level18_CutScene1::Start() {
    Hide({ClosedUpperRoomRightDoor, ClosedUpperLeftRoom});
    StartSequence(Cutscene1Off());
}

// He is out: only the player comes in, and he stays away until the trap has sprung.
TimedSequence Level18_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Show({Player, ClosedUpperRoomRightDoor, ClosedUpperLeftRoom});
    Prompt(1);
}

void Level18_CutScene1::OilPumpTaken() {
    Prompt(2);
    MagicEuraForOil->SetActive(true);
    HintStep(2);
}

// Passes the oil aura first and the hiding aura second; ShowHidingPlace does the rest.
void Level18_CutScene1::OilReachedFloor(OilCheckOnFloor& drops) {
    drops.ShowHidingPlace(*MagicEuraForOil, *PlayerHideMagicEura);
}

void Level18_CutScene1::CutScene2() {
    PlayerHideMagicEura->SetActive(false);
    EmptyHands();
    StartSequence(CutScene2off());
}

// He comes home and slips on the oil; the way out shows, and prompt 4 says to take it.
TimedSequence Level18_CutScene1::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Enemy, Player, Playerthings});
    // The pump went with the cut scene: nothing is left to throw or pour.
    PlayerInteractions& hands = *PlayerInteractions::instance;
    Hide({hands.ThrowButton, hands.FireButton});
    Show({Player, CheckPoints, Enemy});
    Prompt(4);
    HintStep(3);
}

void Level18_CutScene1::Update() {
    if (num > kPromptAfter && num1 == 1) {
        Prompt(4);
        num1 = 0;
    }
}
