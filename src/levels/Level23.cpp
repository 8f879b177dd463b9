#include "levels/Level23.h"

void Level23::Describe(platform::ClassBuilder<Level23>& c) {
    c.Op("CutScene2", &Level23::CutScene2);
    c.Op("CutScene3", &Level23::CutScene3);
}

void Level23::FireAlarmPressed() {
    CutScene2();
}

void Level23::LowerDoorOpened() {
    OffMeshLink->SetActive(true);
    MagicEura->SetActive(true);
}

void Level23::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene3();
}
