/*
 * Switches on the completion object when either the torch is taken or the batteries are collected;
 * one of the two is enough, in either order.
 */
#include "levels/Level12.h"

void Level12::Describe(platform::ClassBuilder<Level12>& c) {
    c.Field("Player", &Level12::Player);
    c.Field("Playerthings", &Level12::Playerthings);
    c.Field("Enemy", &Level12::Enemy);
    c.Field("Cutscene1", &Level12::Cutscene1);
    c.Field("LevelCompleteMagicEura", &Level12::LevelCompleteMagicEura);
    c.Field("LevelUnlockInputField", &Level12::LevelUnlockInputField);
    c.Field("Cutscene1Offtime", &Level12::Cutscene1Offtime);
}

void Level12::TorchTaken() {
    LevelCompleteMagicEura->SetActive(true);
}

void Level12::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    // Only the batteries bring up a prompt; the torch does not.
    Prompt(3);
}
