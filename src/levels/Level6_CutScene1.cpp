#include "levels/Level6_CutScene1.h"

void Level6_CutScene1::Describe(platform::ClassBuilder<Level6_CutScene1>& c) {
    c.Field("Player", &Level6_CutScene1::Player);
    c.Field("Playerthings", &Level6_CutScene1::Playerthings);
    c.Field("Enemy", &Level6_CutScene1::Enemy);
    c.Field("Cutscene1", &Level6_CutScene1::Cutscene1);
    c.Field("MagicEuraForOil", &Level6_CutScene1::MagicEuraForOil);
    c.Field("OilSteps", &Level6_CutScene1::OilSteps);
    c.Field("PlayerHideMagicEura", &Level6_CutScene1::PlayerHideMagicEura);
    c.Field("Cutscene1Offtime", &Level6_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level6_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level6_CutScene1::CutScene2);
}

void Level6_CutScene1::OilPumpTaken() {
    MagicEuraForOil->SetActive(true);
    OilSteps->SetActive(false);
    Prompt(2);
}
