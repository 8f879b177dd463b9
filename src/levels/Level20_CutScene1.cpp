#include "levels/Level20_CutScene1.h"

using platform::TimedSequence;

void Level20_CutScene1::Start() {
    ClosedMainDoor->SetActive(true);
    MainDoor->SetActive(false);
    StartSequence(Cutscene1Off());
}

// After the opening the doorway stands empty: neither door is there.
TimedSequence Level20_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    ClosedMainDoor->SetActive(false);
    Show({Player, Enemy});
    MainDoor->SetActive(false);
    Prompt(1);
}

// The bubble has let him go: the way out of the level shows (his release brings up prompt 2).
void Level20_CutScene1::NeighbourDropped(DetectEnemy& /*bubble*/) {
    LevelCompleteMagicEura->SetActive(true);
    HintStep(2);
}
