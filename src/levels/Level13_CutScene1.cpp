#include "levels/Level13_CutScene1.h"

using platform::TimedSequence;

void Level13_CutScene1::Start() {
    ClosedMainDoor->SetActive(true);
    Hide({Player, Playerthings, Enemy, MainDoor});
    StartSequence(Cutscene1Off());
}

// From here on neither main-door object is shown: the way out stands open.
TimedSequence Level13_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {});
    ClosedMainDoor->SetActive(false);
    Show({Player, Enemy});
    MainDoor->SetActive(false);
    Prompt(1);
}

// The bubble has let him go: the way out of the level shows (and the bubble says so, once).
void Level13_CutScene1::NeighbourDropped(DetectEnemy& /*bubble*/) {
    LevelCompleteMagicEura->SetActive(true);
    HintStep(2);
}
