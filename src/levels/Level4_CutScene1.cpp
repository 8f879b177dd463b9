/*
 * Chains the map level's steps, each one opening the way to the next. The opening ends in prompt
 * 1, Dialog1Close brings out the map and its trail, and taking the map lights the aura. CutScene2
 * then starts a sequence that waits, awaits the cut scene itself, and afterwards shows the way out
 * with the outside trail and prompt 3.
 */
#include "levels/Level4_CutScene1.h"

using platform::TimedSequence;

void Level4_CutScene1::Describe(platform::ClassBuilder<Level4_CutScene1>& c) {
    c.Op("Dialog1Close", &Level4_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level4_CutScene1::CutScene2);
}

void Level4_CutScene1::Start() {
    StartSequence(Cutscene1Off());
}

TimedSequence Level4_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Prompt(1);
}

void Level4_CutScene1::Dialog1Close() {
    Show({Player, Enemy, Map, map_FootStep});
}

void Level4_CutScene1::MapTaken() {
    LightMagicEura->SetActive(true);
    map_FootStep->SetActive(false);
}

void Level4_CutScene1::CutScene2() {
    StartSequence(CutScene2On());
}

TimedSequence Level4_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    // The hint may have put this trail up, so it goes before the cut scene begins.
    footStep->SetActive(false);
    co_await CutScene2off();
}

// From the marked spot the camera shows the lights he keeps watch with, and the way out.
TimedSequence Level4_CutScene1::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Player, Playerthings, Enemy},
                          {Enemy, EnemyTransFormPosition});
    Show({Player, Enemy, CameraLights, LevelCompleteMagicEura});
    EmptyHands();
    outSide_FootStep->SetActive(true);
    Prompt(3);
}
