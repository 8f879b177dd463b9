/*
 * Drives a level of three cut scenes through timed sequences that events start. Start plays the
 * opening, taking the medicine shows the zone's aura, entering the zone leads to the second cut
 * scene and reaching the goal to the third. The last two can also be started through the
 * registered ops.
 */
#include "levels/Level14_CutScene1.h"

#include "neighbour/CheckPlayerInMagicEura.h"

using platform::TimedSequence;

void Level14_CutScene1::Describe(platform::ClassBuilder<Level14_CutScene1>& c) {
    c.Op("CutScene2", &Level14_CutScene1::CutScene2);
    c.Op("CutScene3", &Level14_CutScene1::CutScene3);
}

void Level14_CutScene1::Start() {
    StartSequence(Cutscene1Off());
}

TimedSequence Level14_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings});
    Show({Player, MedicineWithCup});
    Prompt(1);
}

void Level14_CutScene1::MedicineTaken() {
    MagicEuraLight->SetActive(true);
    HintStep(2);
}

void Level14_CutScene1::ZoneEntered(CheckPlayerInMagicEura& zone) {
    zone.MedicineForLevel14->SetActive(true);
    EmptyHands();
    StartSequence(CutScene2On());
}

void Level14_CutScene1::CutScene2() {
    StartSequence(CutScene2On());
}

TimedSequence Level14_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    // Needed here as well as in ZoneEntered, since CutScene2 starts this sequence without emptying
    // the hands first.
    EmptyHands();
    MedicineWithCup->SetActive(false);
    co_await CutScene2off();
}

// He takes his medicine in bed; the apple juice is set out for the player after it.
TimedSequence Level14_CutScene1::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Player, Playerthings});
    Player->SetActive(true);
    MedicineWithCup->SetActive(false);
    Prompt(3);
    HintStep(3);
    AppleWithJuice->SetActive(true);
    // The player is moved only after being shown again, once the cut scene's wait is over.
    MoveTo(*Player, *PlayerTransform);
}

void Level14_CutScene1::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene3();
}

void Level14_CutScene1::CutScene3() {
    StartSequence(CutScene3On());
}

TimedSequence Level14_CutScene1::CutScene3On() {
    co_await Wait{kBeforeCutScene3};
    // The juice stays in view for the 1.5 seconds before the last cut scene.
    AppleWithJuice->SetActive(false);
    co_await CutScene3off();
}

TimedSequence Level14_CutScene1::CutScene3off() {
    co_await PlayLastCutScene(Cutscene3, Cutscene3Offtime, {Player, Playerthings});
}
