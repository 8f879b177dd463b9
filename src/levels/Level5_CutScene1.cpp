/*
 * Takes the level from its darkened start to the completion aura, with the torch and then the
 * batteries moving it on.
 */
#include "levels/Level5_CutScene1.h"

using namespace platform;

void Level5_CutScene1::Describe(ClassBuilder<Level5_CutScene1>& c) {
    c.Op("Dialog1Close", &Level5_CutScene1::Dialog1Close);
}

void Level5_CutScene1::Start() {
    SunDown(*DirectionalLight);
    ClosedUpperRoomWithStairs->SetActive(false);
    StartSequence(Cutscene1Off());
    Show({Cell1, Cell2});
}

TimedSequence Level5_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Prompt(1);
}

void Level5_CutScene1::Dialog1Close() {
    Show({Player, Enemy});
}

void Level5_CutScene1::TorchTaken() {
    torch_FootStep->SetActive(false);
    // The inherited reaction still has to run: it shows prompt 2, which this override would
    // otherwise lose.
    ScenarioBase::TorchTaken();
}

void Level5_CutScene1::BatteriesCollected() {
    Show({LevelCompleteMagicEura, footStep});
    Prompt(3);
}
