/*
 * Darkens the house for level 5 and shows or hides the objects of each step. Start sets the light
 * and shows the opening, and Dialog1Close brings in the player and the neighbour. After that two
 * overrides carry the level: TorchTaken, and BatteriesCollected, which reveals the completion aura
 * and the trail to it.
 */
#include "levels/Level5_CutScene1.h"

using namespace platform;

namespace {
// Without the sun the house is lit only by what the sky leaves.
constexpr Color kNightAmbient{106 / 255.0f, 106 / 255.0f, 106 / 255.0f, 0};
}  // namespace

void Level5_CutScene1::Describe(ClassBuilder<Level5_CutScene1>& c) {
    c.Field("Player", &Level5_CutScene1::Player);
    c.Field("Playerthings", &Level5_CutScene1::Playerthings);
    c.Field("Enemy", &Level5_CutScene1::Enemy);
    c.Field("Cutscene1", &Level5_CutScene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level5_CutScene1::Cutscene1Offtime);
    c.Field("LevelCompleteMagicEura", &Level5_CutScene1::LevelCompleteMagicEura);
    c.Field("DirectionalLight", &Level5_CutScene1::DirectionalLight);
    c.Field("ClosedUpperRoomWithStairs", &Level5_CutScene1::ClosedUpperRoomWithStairs);
    c.Field("torch_FootStep", &Level5_CutScene1::torch_FootStep);
    c.Field("footStep", &Level5_CutScene1::footStep);
    c.Field("Cell1", &Level5_CutScene1::Cell1);
    c.Field("Cell2", &Level5_CutScene1::Cell2);
    c.Op("Dialog1Close", &Level5_CutScene1::Dialog1Close);
}

void Level5_CutScene1::Start() {
    // Black takes away what this light adds while its object stays as it is. The ambient grey set
    // next, about 0.42 per channel (106 / 255), keeps the rooms from going fully dark.
    DirectionalLight->GetComponent<Light>()->color = Color(0, 0, 0, 1);
    world().ambientColor = kNightAmbient;
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene1->SetActive(true);
    ClosedUpperRoomWithStairs->SetActive(false);
    StartSequence(EndOpening(Cutscene1, Cutscene1Offtime));
    Cell1->SetActive(true);
    Cell2->SetActive(true);
}

void Level5_CutScene1::Dialog1Close() {
    Player->SetActive(true);
    Enemy->SetActive(true);
}

// Hides the trail and then calls the base version, so that what LevelScenario does for a taken
// torch still happens in this level.
void Level5_CutScene1::TorchTaken() {
    torch_FootStep->SetActive(false);
    LevelScenario::TorchTaken();
}

void Level5_CutScene1::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    footStep->SetActive(true);
    Prompt(3);
}
