#include "levels/Level15_CutScene1.h"

#include "neighbour/DetectEnemy.h"

using platform::TimedSequence;

void Level15_CutScene1::Describe(platform::ClassBuilder<Level15_CutScene1>& c) {
    c.Op("OpenDoorsMain", &Level15_CutScene1::OpenDoorsMain);
}

void Level15_CutScene1::Start() {
    ClosedMainDoor->SetActive(true);
    Hide({Player, Playerthings, Enemy, MainDoor});
    StartSequence(Cutscene1Off());
}

TimedSequence Level15_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {});
    ClosedMainDoor->SetActive(false);
    Show({Player, Enemy});
    MainDoor->SetActive(false);
    Swap(*ClosedDoorWithStairs, *OpenDoorWithStairs);
    Prompt(1);
}

// Both doors and the marker must be assigned, because all three references are used without a
// check.
void Level15_CutScene1::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
    GotoFealFearPointEnemy->SetActive(true);
}

// Whatever he is hit with frightens him out of the house.
void Level15_CutScene1::NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) {
    by.FrightenOut(neighbour);
    OpenDoorsMain();
}

// A throw that misses can be tried again.
void Level15_CutScene1::NeighbourMissed(DetectEnemy& /*by*/) {}
