/*
 * Shows the way out of the level on either of two events, taking the torch or collecting the
 * batteries. Only the batteries also bring a prompt; if both events come, the second simply
 * switches the same aura on again.
 */
#include "levels/Level24_CutScene1.h"

void Level24_CutScene1::Describe(platform::ClassBuilder<Level24_CutScene1>& c) {
    c.Field("Player", &Level24_CutScene1::Player);
    c.Field("Playerthings", &Level24_CutScene1::Playerthings);
    c.Field("Enemy", &Level24_CutScene1::Enemy);
    c.Field("Cutscene1", &Level24_CutScene1::Cutscene1);
    c.Field("LevelCompleteMagicEura", &Level24_CutScene1::LevelCompleteMagicEura);
    c.Field("LevelUnlockInputField", &Level24_CutScene1::LevelUnlockInputField);
    c.Field("Cutscene1Offtime", &Level24_CutScene1::Cutscene1Offtime);
}

void Level24_CutScene1::TorchTaken() {
    LevelCompleteMagicEura->SetActive(true);
}

void Level24_CutScene1::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    Prompt(3);
}
