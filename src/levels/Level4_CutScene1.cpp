/*
 * Drives level 4 by switching scene objects on and off at each step. Start shows the opening and
 * starts EndOpening, Dialog1Close brings in the player, the neighbour and the map, and MapTaken
 * lights the marked spot. CutScene2 runs two timed sequences in a chain, CutScene2On and then
 * CutScene2off, and the second one reveals the way to the completion aura.
 */
#include "levels/Level4_CutScene1.h"

using platform::TimedSequence;
using platform::Wait;

void Level4_CutScene1::Describe(platform::ClassBuilder<Level4_CutScene1>& c) {
    c.Field("Player", &Level4_CutScene1::Player);
    c.Field("Playerthings", &Level4_CutScene1::Playerthings);
    c.Field("Enemy", &Level4_CutScene1::Enemy);
    c.Field("Map", &Level4_CutScene1::Map);
    c.Field("EnemyTransFormPosition", &Level4_CutScene1::EnemyTransFormPosition);
    c.Field("Cutscene1", &Level4_CutScene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level4_CutScene1::Cutscene1Offtime);
    c.Field("Cutscene2", &Level4_CutScene1::Cutscene2);
    c.Field("Cutscene2Offtime", &Level4_CutScene1::Cutscene2Offtime);
    c.Field("CameraLights", &Level4_CutScene1::CameraLights);
    c.Field("LightMagicEura", &Level4_CutScene1::LightMagicEura);
    c.Field("LevelCompleteMagicEura", &Level4_CutScene1::LevelCompleteMagicEura);
    c.Field("map_FootStep", &Level4_CutScene1::map_FootStep);
    c.Field("footStep", &Level4_CutScene1::footStep);
    c.Field("outSide_FootStep", &Level4_CutScene1::outSide_FootStep);
    c.Op("Dialog1Close", &Level4_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level4_CutScene1::CutScene2);
}

void Level4_CutScene1::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene1->SetActive(true);
    StartSequence(EndOpening(Cutscene1, Cutscene1Offtime));
}

void Level4_CutScene1::Dialog1Close() {
    Player->SetActive(true);
    Enemy->SetActive(true);
    Map->SetActive(true);
    map_FootStep->SetActive(true);
}

// The aura carries the trigger for cut scene 2, so showing it is what lets the level go on.
void Level4_CutScene1::MapTaken() {
    LightMagicEura->SetActive(true);
    map_FootStep->SetActive(false);
}

void Level4_CutScene1::CutScene2() {
    StartSequence(CutScene2On());
}

TimedSequence Level4_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene2->SetActive(true);
    // He is moved while hidden, so the jump is not seen and he already stands in the new place
    // when CutScene2off shows him.
    MoveTo(*Enemy, *EnemyTransFormPosition);
    footStep->SetActive(false);
    StartSequence(CutScene2off());
}

// This wait starts only when CutScene2On has run through. With the default times, a call of
// CutScene2 at 0 s shows the cut scene at 1 s and ends it at 4 s.
TimedSequence Level4_CutScene1::CutScene2off() {
    co_await Wait{Cutscene2Offtime};
    Player->SetActive(true);
    Enemy->SetActive(true);
    CameraLights->SetActive(true);
    Cutscene2->SetActive(false);
    LevelCompleteMagicEura->SetActive(true);
    EmptyHands();
    outSide_FootStep->SetActive(true);
    Prompt(3);
}
