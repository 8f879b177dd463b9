/*
 * Plays the opening, then watches the save-point count each frame and holds the neighbour's chase
 * distances fixed once it reaches five.
 */
#include "levels/Level8.h"

#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;

void Level8::Start() {
    UpperRoomDoorWithStairs->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level8::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Show({Player, Playerthings, Enemy});
    Swap(*ClosedUpperRoomRight, *OpenUpperRoomRight);
    UpperRoomDoorWithStairs->SetActive(true);
    Prompt(1);
}

void Level8::Update() {
    // Counts 0 to 4 stop here; at 5 the prompt shows once, as num1 drops to 0.
    if (num < kWatchfulAfter) return;
    if (num1 == 1) {
        Prompt(2);
        num1 = 0;
    }
    // Written every frame from now on, so nothing else lets him relax again.
    NeighbourAi& neighbour = *NeighbourAi::instance;
    neighbour.chase_Distance = kWatchfulChase;
    neighbour.current_Chase_Distance = kWatchfulCurrent;
}
