#include "levels/Level2_CutScene1.h"

void Level2_CutScene1::Describe(platform::ClassBuilder<Level2_CutScene1>& c) {
    c.Field("Player", &Level2_CutScene1::Player);
    c.Field("Playerthings", &Level2_CutScene1::Playerthings);
    c.Field("Enemy", &Level2_CutScene1::Enemy);
    c.Field("Cutscene1", &Level2_CutScene1::Cutscene1);
    c.Field("waterGun_FootStep", &Level2_CutScene1::waterGun_FootStep);
    c.Field("waterGun", &Level2_CutScene1::waterGun);
    c.Field("GotoFealFearPointEnemy", &Level2_CutScene1::GotoFealFearPointEnemy);
    c.Field("ClosedMainDoor", &Level2_CutScene1::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level2_CutScene1::OpenMainDoor);
    c.Field("Cutscene1Offtime", &Level2_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level2_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level2_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level2_CutScene1::OpenDoorsMain);
}

void Level2_CutScene1::OpenDoorsMain() {
    ClosedMainDoor->SetActive(false);
    OpenMainDoor->SetActive(true);
    GotoFealFearPointEnemy->SetActive(true);
}
