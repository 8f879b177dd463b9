#include "levels/Level5_CutScene1.h"

void Level5_CutScene1::Describe(platform::ClassBuilder<Level5_CutScene1>& c) {
    c.Field("Player", &Level5_CutScene1::Player);
    c.Field("Playerthings", &Level5_CutScene1::Playerthings);
    c.Field("Enemy", &Level5_CutScene1::Enemy);
    c.Field("Cutscene1", &Level5_CutScene1::Cutscene1);
    c.Field("torch_FootStep", &Level5_CutScene1::torch_FootStep);
    c.Field("LevelCompleteMagicEura", &Level5_CutScene1::LevelCompleteMagicEura);
    c.Field("footStep", &Level5_CutScene1::footStep);
    c.Field("Cutscene1Offtime", &Level5_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level5_CutScene1::Dialog1Close);
}

void Level5_CutScene1::TorchTaken() {
    torch_FootStep->SetActive(false);
    LevelScenario::TorchTaken();
}

void Level5_CutScene1::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    footStep->SetActive(true);
    Prompt(3);
}
