#include "levels/Level24_CutScene1.h"

void Level24_CutScene1::TorchTaken() {
    LevelCompleteMagicEura->SetActive(true);
}

void Level24_CutScene1::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    Prompt(3);
}
