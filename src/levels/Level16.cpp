#include "levels/Level16.h"

#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;

void Level16::Start() {
    Hide({ClosedUpperLeftRoom, ClosedUpperRoomRightDoor, UpperRoomDoorWithStairs});
    StartSequence(Cutscene1Off());
}

TimedSequence Level16::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    FlagCamera->SetActive(true);
    Prompt(1);
    co_await FlagCameraOff();
}

// Only once the flag pole's view is over do the player and the neighbour come in, and the
// upstairs doors stand as the run needs them.
TimedSequence Level16::FlagCameraOff() {
    co_await Wait{kFlagCameraView};
    FlagCamera->SetActive(false);
    Show({Player, Playerthings, Enemy, ClosedUpperRoomRightDoor, ClosedUpperLeftRoom});
    Swap(*ClosedUpperRoomRight, *OpenUpperRoomRight);
    UpperRoomDoorWithStairs->SetActive(true);
}

void Level16::Update() {
    if (num < kWatchfulAfter) return;
    if (num1 == 1) {
        Prompt(2);
        HintStep(2);
        num1 = 0;
    }
    // Written every frame from now on, so nothing else lets him relax again.
    NeighbourAi& neighbour = *NeighbourAi::instance;
    neighbour.chase_Distance = kWatchful;
    neighbour.current_Chase_Distance = kWatchful;
}
