/*
 * Starts the opening and resumes when it ends to bring back the actors and set the doors; Update
 * polls num.
 */
#include "levels/Level22.h"

using platform::TimedSequence;

void Level22::Start() {
    // Off just for the opening; the sequence switches it back on.
    UpperRoomDoorWithStairs->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level22::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Show({Player, Playerthings, Enemy});
    Swap(*ClosedUpperRoomRight, *OpenUpperRoomRight);
    UpperRoomDoorWithStairs->SetActive(true);
    Prompt(1);
}

void Level22::Update() {
    OnGuardAfterSavePoints(num, kOnGuardAfter, num1, 2, *Enemy, kOnGuardChase);
}
