#include "levels/Level18_CutScene1.h"

#include "player/OilCheckOnFloor.h"

void Level18_CutScene1::Describe(platform::ClassBuilder<Level18_CutScene1>& c) {
    c.Op("CutScene2", &Level18_CutScene1::CutScene2);
}

void Level18_CutScene1::OilPumpTaken() {
    Prompt(2);
    MagicEuraForOil->SetActive(true);
}

void Level18_CutScene1::OilReachedFloor(OilCheckOnFloor& drops) {
    drops.ShowHidingPlace(*MagicEuraForOil, *PlayerHideMagicEura);
}
