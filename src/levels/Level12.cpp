#include "levels/Level12.h"

void Level12::TorchTaken() {
    LevelCompleteMagicEura->SetActive(true);
}

void Level12::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    Prompt(3);
}
