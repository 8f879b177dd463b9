#include "levels/Level10.h"

#include "player/PlayerInteractions.h"

using platform::TimedSequence;

void Level10::Describe(platform::ClassBuilder<Level10>& c) {
    c.Op("CutScene2", &Level10::CutScene2);
    c.Op("OpenDoorsMain", &Level10::OpenDoorsMain);
}

void Level10::Start() {
    StartSequence(Cutscene1Off());
}

TimedSequence Level10::Cutscene1Off() {
    co_await PlayCutSceneAndReturn(Cutscene1, Cutscene1Offtime, {Player, Playerthings});
    Prompt(1);
}

void Level10::StoreRoomDoorOpened() {
    PlayerInteractions& hands = *PlayerInteractions::instance;
    if (!hands.IsLevel10DoorClosed) return;
    Kids->SetActive(true);
    hands.IsLevel10DoorClosed = false;
    HintStep(2);
}

void Level10::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene2();
}

void Level10::CutScene2() {
    StartSequence(CutScene2On());
}

// The main door opens and the children run home; he comes to gloat over an empty store room.
TimedSequence Level10::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    OpenDoorsMain();
    // The children in the store room are the ones running home now.
    Kids->SetActive(false);
    co_await CutScene2off();
}

TimedSequence Level10::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Player, Playerthings});
    co_await CutScene3off();
}

TimedSequence Level10::CutScene3off() {
    co_await PlayLastCutScene(Cutscene3, Cutscene3Offtime, {});
}

void Level10::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
}
