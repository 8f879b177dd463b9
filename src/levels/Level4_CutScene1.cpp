#include "levels/Level4_CutScene1.h"

void Level4_CutScene1::Describe(platform::ClassBuilder<Level4_CutScene1>& c) {
    c.Field("Player", &Level4_CutScene1::Player);
    c.Field("Playerthings", &Level4_CutScene1::Playerthings);
    c.Field("Enemy", &Level4_CutScene1::Enemy);
    c.Field("Cutscene1", &Level4_CutScene1::Cutscene1);
    c.Field("LightMagicEura", &Level4_CutScene1::LightMagicEura);
    c.Field("map_FootStep", &Level4_CutScene1::map_FootStep);
    c.Field("footStep", &Level4_CutScene1::footStep);
    c.Field("Cutscene1Offtime", &Level4_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level4_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level4_CutScene1::CutScene2);
}

void Level4_CutScene1::MapTaken() {
    LightMagicEura->SetActive(true);
    map_FootStep->SetActive(false);
}
