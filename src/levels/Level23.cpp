#include "levels/Level23.h"

using platform::TimedSequence;

void Level23::Describe(platform::ClassBuilder<Level23>& c) {
    c.Op("CutScene2", &Level23::CutScene2);
    c.Op("CutScene3", &Level23::CutScene3);
    c.Op("OpenDoorsMain", &Level23::OpenDoorsMain);
}

// He is at home from the first shot: the opening films him where he is.
void Level23::Start() {
    Kids->SetActive(true);
    ClosedUpperMostRightRoomDoor->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level23::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings});
    Kids->SetActive(false);
    Show({ClosedUpperMostRightRoomDoor, Player, Playerthings, alarm_FootStep});
    Prompt(1);
}

void Level23::FireAlarmPressed() {
    alarm_FootStep->SetActive(false);
    CutScene2();
}

void Level23::CutScene2() {
    StartSequence(CutScene2off());
}

// The alarm sends him out of the house for the rest of the level, and the kids come back in.
TimedSequence Level23::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Enemy, Player, Playerthings},
                          {Enemy, EnemyTransFormPosition});
    Show({Kids, Player, Playerthings, lowerDoor_FootStep});
    Prompt(2);
    HintStep(2);
}

void Level23::LowerDoorOpened() {
    lowerDoor_FootStep->SetActive(false);
    Show({OffMeshLink, MagicEura});
    HintStep(3);
}

void Level23::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene3();
}

// The main door opens and the kids run off with what was theirs; he comes home to find it gone.
void Level23::CutScene3() {
    OpenDoorsMain();
    // The kids waiting in the hall are the ones the cut scene sends running.
    Kids->SetActive(false);
    StartSequence(CutScene3On());
}

TimedSequence Level23::CutScene3On() {
    co_await PlayCutScene(Cutscene3, Cutscene3Offtime, {Player, Playerthings});
    co_await LevelComp();
}

TimedSequence Level23::LevelComp() {
    co_await PlayLastCutScene(Cutscene4, Cutscene4Offtime, {});
}

void Level23::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
}
