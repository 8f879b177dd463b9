/*
 * Carries the oil part of the level from one event to the next: taking the pump lights the aura
 * for the oil, and oil on the floor leads on to the hiding place.
 */
#include "levels/Level18_CutScene1.h"

#include "player/OilCheckOnFloor.h"

void Level18_CutScene1::Describe(platform::ClassBuilder<Level18_CutScene1>& c) {
    c.Field("Player", &Level18_CutScene1::Player);
    c.Field("Playerthings", &Level18_CutScene1::Playerthings);
    c.Field("Enemy", &Level18_CutScene1::Enemy);
    c.Field("Cutscene1", &Level18_CutScene1::Cutscene1);
    c.Field("MagicEuraForOil", &Level18_CutScene1::MagicEuraForOil);
    c.Field("PlayerHideMagicEura", &Level18_CutScene1::PlayerHideMagicEura);
    c.Field("Cutscene1Offtime", &Level18_CutScene1::Cutscene1Offtime);
    c.Field("num", &Level18_CutScene1::num);
    c.Op("CutScene2", &Level18_CutScene1::CutScene2);
}

void Level18_CutScene1::OilPumpTaken() {
    Prompt(2);
    MagicEuraForOil->SetActive(true);
}

// Passes the oil aura first and the hiding aura second; ShowHidingPlace does the rest.
void Level18_CutScene1::OilReachedFloor(OilCheckOnFloor& drops) {
    drops.ShowHidingPlace(*MagicEuraForOil, *PlayerHideMagicEura);
}
