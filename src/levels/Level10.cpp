/*
 * Runs the level as a chain of timed sequences. Start plays the opening scene and Cutscene1Off
 * gives the player back; reaching the goal starts a second chain, in which each sequence waits,
 * switches objects and starts the next until Complete ends the level. Opening the store room is a
 * separate event that leaves both chains alone.
 */
#include "levels/Level10.h"

#include "player/PlayerInteractions.h"

using platform::TimedSequence;
using platform::Wait;

void Level10::Describe(platform::ClassBuilder<Level10>& c) {
    c.Field("Player", &Level10::Player);
    c.Field("Playerthings", &Level10::Playerthings);
    c.Field("Cutscene1", &Level10::Cutscene1);
    c.Field("Cutscene1Offtime", &Level10::Cutscene1Offtime);
    c.Field("Cutscene2", &Level10::Cutscene2);
    c.Field("Cutscene2Offtime", &Level10::Cutscene2Offtime);
    c.Field("Cutscene3", &Level10::Cutscene3);
    c.Field("Cutscene3Offtime", &Level10::Cutscene3Offtime);
    c.Field("ClosedMainDoor", &Level10::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level10::OpenMainDoor);
    c.Field("Kids", &Level10::Kids);
    c.Op("CutScene2", &Level10::CutScene2);
    c.Op("OpenDoorsMain", &Level10::OpenDoorsMain);
}

void Level10::Start() {
    // The player and its things stay off during the opening scene, until Cutscene1Off switches
    // them on.
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Cutscene1->SetActive(true);
    StartSequence(Cutscene1Off());
}

TimedSequence Level10::Cutscene1Off() {
    co_await Wait{Cutscene1Offtime};
    Player->SetActive(true);
    Playerthings->SetActive(true);
    Cutscene1->SetActive(false);
    Prompt(1);
}

void Level10::StoreRoomDoorOpened() {
    PlayerInteractions& hands = *PlayerInteractions::instance;
    // The flag lives in PlayerInteractions and is cleared below, so opening the door again while
    // it is false does nothing.
    if (!hands.IsLevel10DoorClosed) return;
    Kids->SetActive(true);
    hands.IsLevel10DoorClosed = false;
}

void Level10::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene2();
}

void Level10::CutScene2() {
    StartSequence(CutScene2On());
}

// With the default times, Complete runs 2.5 + 3 + 3 = 8.5 seconds after the goal is reached.
TimedSequence Level10::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    // The later steps of this chain do not switch the player back on.
    Player->SetActive(false);
    Playerthings->SetActive(false);
    // The doors change before the cut scene is switched on, so it begins with the main door open.
    ClosedMainDoor->SetActive(false);
    OpenMainDoor->SetActive(true);
    Cutscene2->SetActive(true);
    StartSequence(CutScene2off());
}

TimedSequence Level10::CutScene2off() {
    co_await Wait{Cutscene2Offtime};
    Cutscene2->SetActive(false);
    Cutscene3->SetActive(true);
    StartSequence(CutScene3off());
}

TimedSequence Level10::CutScene3off() {
    co_await Wait{Cutscene3Offtime};
    Complete();
}

void Level10::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
}
