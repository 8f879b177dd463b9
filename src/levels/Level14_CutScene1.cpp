#include "levels/Level14_CutScene1.h"
#include "neighbour/CheckPlayerInMagicEura.h"

void Level14_CutScene1::Describe(platform::ClassBuilder<Level14_CutScene1>& c) {
    c.Field("Player", &Level14_CutScene1::Player);
    c.Field("Playerthings", &Level14_CutScene1::Playerthings);
    c.Field("Enemy", &Level14_CutScene1::Enemy);
    c.Field("Cutscene1", &Level14_CutScene1::Cutscene1);
    c.Field("MagicEuraLight", &Level14_CutScene1::MagicEuraLight);
    c.Field("Cutscene1Offtime", &Level14_CutScene1::Cutscene1Offtime);
    c.Op("CutScene2On", &Level14_CutScene1::CutScene2On);
    c.Op("CutScene3", &Level14_CutScene1::CutScene3);
}

void Level14_CutScene1::MedicineTaken() {
    MagicEuraLight->SetActive(true);
}

void Level14_CutScene1::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene3();
}

void Level14_CutScene1::ZoneEntered(CheckPlayerInMagicEura& zone) {
    zone.MedicineForLevel14->SetActive(true);
    EmptyHands();
    CutScene2On();
}
