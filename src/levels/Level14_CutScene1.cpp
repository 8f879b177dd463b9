/*
 * Plays three cut scenes by switching scene objects on and off around timed waits. Start shows the
 * first, and Cutscene1Off then gives the player control and sets out the medicine. Entering the
 * medicine zone leads to the second scene, and reaching the goal leads to the third, which
 * completes the level. Scenes two and three come in two halves: the On half waits, hides the
 * player, shows the scene and then starts the off half that ends it.
 */
#include "levels/Level14_CutScene1.h"

#include "neighbour/CheckPlayerInMagicEura.h"

using platform::TimedSequence;
using platform::Wait;

void Level14_CutScene1::Describe(platform::ClassBuilder<Level14_CutScene1>& c) {
    c.Field("Player", &Level14_CutScene1::Player);
    c.Field("Playerthings", &Level14_CutScene1::Playerthings);
    c.Field("PlayerTransform", &Level14_CutScene1::PlayerTransform);
    c.Field("MedicineWithCup", &Level14_CutScene1::MedicineWithCup);
    c.Field("AppleWithJuice", &Level14_CutScene1::AppleWithJuice);
    c.Field("MagicEuraLight", &Level14_CutScene1::MagicEuraLight);
    c.Field("Cutscene1", &Level14_CutScene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level14_CutScene1::Cutscene1Offtime);
    c.Field("Cutscene2", &Level14_CutScene1::Cutscene2);
    c.Field("Cutscene2Offtime", &Level14_CutScene1::Cutscene2Offtime);
    c.Field("Cutscene3", &Level14_CutScene1::Cutscene3);
    c.Field("Cutscene3Offtime", &Level14_CutScene1::Cutscene3Offtime);
    c.Op("CutScene2", &Level14_CutScene1::CutScene2);
    c.Op("CutScene3", &Level14_CutScene1::CutScene3);
}

void Level14_CutScene1::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Cutscene1->SetActive(true);
    StartSequence(Cutscene1Off());
}

TimedSequence Level14_CutScene1::Cutscene1Off() {
    co_await Wait{Cutscene1Offtime};
    Player->SetActive(true);
    MedicineWithCup->SetActive(true);
    Cutscene1->SetActive(false);
    Prompt(1);
}

void Level14_CutScene1::MedicineTaken() {
    MagicEuraLight->SetActive(true);
}

// Starts the same sequence as CutScene2, so the zone and the registered operation lead to one
// scene.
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
    Player->SetActive(false);
    Playerthings->SetActive(false);
    // Needed for the path through CutScene2, which does not empty the hands first as ZoneEntered
    // does.
    EmptyHands();
    MedicineWithCup->SetActive(false);
    Cutscene2->SetActive(true);
    StartSequence(CutScene2off());
}

// With the default times the player is back 4 seconds after entering the zone: 1 in CutScene2On
// and 3 here.
TimedSequence Level14_CutScene1::CutScene2off() {
    co_await Wait{Cutscene2Offtime};
    Player->SetActive(true);
    MedicineWithCup->SetActive(false);
    Cutscene2->SetActive(false);
    Prompt(3);
    AppleWithJuice->SetActive(true);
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
    Player->SetActive(false);
    Playerthings->SetActive(false);
    AppleWithJuice->SetActive(false);
    Cutscene3->SetActive(true);
    StartSequence(CutScene3off());
}

// The player stays hidden, since the level ends here: by default 1.5 + 3 = 4.5 seconds after
// GoalReached.
TimedSequence Level14_CutScene1::CutScene3off() {
    co_await Wait{Cutscene3Offtime};
    Complete();
}
