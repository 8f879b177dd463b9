/*
 * Shows the opening of level 8 and then watches the save-point count. CheckPointReached raises num
 * and Update compares it each frame; once it is high enough, Update shows a prompt and holds the
 * neighbour's two chase distances at fixed values. Cutscene1Off hands the level to the player when
 * the opening ends.
 */
#include "levels/Level8.h"

#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;
using platform::Wait;

void Level8::Describe(platform::ClassBuilder<Level8>& c) {
    c.Field("Player", &Level8::Player);
    c.Field("Playerthings", &Level8::Playerthings);
    c.Field("Enemy", &Level8::Enemy);
    c.Field("Cutscene1", &Level8::Cutscene1);
    c.Field("Cutscene1Offtime", &Level8::Cutscene1Offtime);
    c.Field("OpenUpperRoomRight", &Level8::OpenUpperRoomRight);
    c.Field("ClosedUpperRoomRight", &Level8::ClosedUpperRoomRight);
    c.Field("UpperRoomDoorWithStairs", &Level8::UpperRoomDoorWithStairs);
    c.Field("num", &Level8::num);
    c.Field("num1", &Level8::num1);
}

void Level8::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene1->SetActive(true);
    // This door is out of the scene during the opening; Cutscene1Off puts it back.
    UpperRoomDoorWithStairs->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level8::Cutscene1Off() {
    co_await Wait{Cutscene1Offtime};
    Player->SetActive(true);
    Playerthings->SetActive(true);
    Enemy->SetActive(true);
    OpenUpperRoomRight->SetActive(true);
    ClosedUpperRoomRight->SetActive(false);
    UpperRoomDoorWithStairs->SetActive(true);
    Cutscene1->SetActive(false);
    Prompt(1);
}

void Level8::Update() {
    if (num < kWatchfulAfter) return;
    // num1 lets the prompt through once. With num at 4 the method has already returned; at 5 the
    // prompt shows and num1 drops to 0, so later frames and save points skip it.
    if (num1 == 1) {
        Prompt(2);
        num1 = 0;
    }
    // Written every frame from now on, so nothing else lets him relax again.
    NeighbourAi& neighbour = *NeighbourAi::instance;
    neighbour.chase_Distance = kWatchfulChase;
    neighbour.current_Chase_Distance = kWatchfulCurrent;
}
