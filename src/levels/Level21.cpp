/*
 * Plays the opening, then sets the doors for play; each frame hands the save-point count to the
 * guard check.
 */
#include "levels/Level21.h"

using platform::TimedSequence;

void Level21::Start() {
    UpperRoomDoorWithStairs->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level21::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy, MainDoor});
    Show({Player, Playerthings, Enemy, MainDoor});
    Swap(*ClosedUpperRoomRight, *OpenUpperRoomRight);
    UpperRoomDoorWithStairs->SetActive(true);
    Prompt(1);
}

void Level21::Update() {
    // CheckPointReached only raises num, so its effect is picked up here.
    OnGuardAfterSavePoints(num, kOnGuardAfter, num1, 3, *Enemy, kOnGuardChase);
}
