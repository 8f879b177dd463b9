#include "levels/Level15_CutScene1.h"

#include "neighbour/DetectEnemy.h"

void Level15_CutScene1::Describe(platform::ClassBuilder<Level15_CutScene1>& c) {
    c.Op("OpenDoorsMain", &Level15_CutScene1::OpenDoorsMain);
}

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
