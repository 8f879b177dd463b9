#include "levels/Level17.h"

#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;

void Level17::Describe(platform::ClassBuilder<Level17>& c) {
    c.Op("CutScene2", &Level17::CutScene2);
}

void Level17::Start() {
    StartSequence(Cutscene1Off());
}

// The opening ends with his television on, loud enough to cover a visitor.
TimedSequence Level17::Cutscene1Off() {
    co_await PlayCutSceneAndReturn(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    TVSound->Play();
    Prompt(1);
}

// The switch itself silences the set and brings up prompt 2.
void Level17::SwitchPressed() {
    FryPan->SetActive(true);
    HintStep(2);
}

// The pan finds him: the save points show, he watches from further off, and the pan is spent.
void Level17::NeighbourHit(DetectEnemy& by, platform::SceneObject& /*neighbour*/) {
    by.HitOnce();
    CheckPoints->SetActive(true);
    NeighbourAi::instance->current_Chase_Distance = kAfterThePan;
    NeighbourAi::instance->chase_Distance = kAfterThePan;
    Prompt(3);
    HintStep(3);
    world().Destroy(by.object());
}

void Level17::Update() {
    if (num > kPromptAfter && num1 == 1) {
        Prompt(4);
        num1 = 0;
    }
}

void Level17::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene2();
}

void Level17::CutScene2() {
    StartSequence(Cutscene2Off());
}

TimedSequence Level17::Cutscene2Off() {
    co_await PlayLastCutScene(Cutscene2, Cutscene2Offtime,
                              {Player, Playerthings, MagicEuraLight, Enemy});
}
