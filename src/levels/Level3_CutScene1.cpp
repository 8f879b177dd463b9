#include "levels/Level3_CutScene1.h"
#include "player/PlayerInteractions.h"

void Level3_CutScene1::Describe(platform::ClassBuilder<Level3_CutScene1>& c) {
    c.Field("Player", &Level3_CutScene1::Player);
    c.Field("Playerthings", &Level3_CutScene1::Playerthings);
    c.Field("Enemy", &Level3_CutScene1::Enemy);
    c.Field("Cutscene1", &Level3_CutScene1::Cutscene1);
    c.Field("napkin_FootStep", &Level3_CutScene1::napkin_FootStep);
    c.Field("napkin", &Level3_CutScene1::napkin);
    c.Field("water_FootStep", &Level3_CutScene1::water_FootStep);
    c.Field("throwWater_FootStep", &Level3_CutScene1::throwWater_FootStep);
    c.Field("WaterBottle", &Level3_CutScene1::WaterBottle);
    c.Field("WaterBottle2", &Level3_CutScene1::WaterBottle2);
    c.Field("GotoFealFearPointEnemy", &Level3_CutScene1::GotoFealFearPointEnemy);
    c.Field("Cutscene1Offtime", &Level3_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level3_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level3_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level3_CutScene1::OpenDoorsMain);
}

void Level3_CutScene1::NapkinTaken() {
    napkin_FootStep->SetActive(false);
    napkin->GetComponent<platform::OutlineHighlight>()->SetEnabled(false);
    CutScene2();
}

void Level3_CutScene1::WaterBottleTaken() {
    // The second bottle, after a miss, has no trail or outline of its own to put away.
    if (PlayerInteractions::instance->SecondChanceLvl3) return;
    water_FootStep->SetActive(false);
    throwWater_FootStep->SetActive(false);
    WaterBottle->GetComponent<platform::OutlineHighlight>()->SetEnabled(false);
}
