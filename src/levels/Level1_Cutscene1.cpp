#include "levels/Level1_Cutscene1.h"

using platform::OutlineHighlight;
using platform::TimedSequence;

void Level1_Cutscene1::Describe(platform::ClassBuilder<Level1_Cutscene1>& c) {
    c.Op("Dialog1Close", &Level1_Cutscene1::Dialog1Close);
    c.Op("KeyHintReward", &Level1_Cutscene1::KeyHintReward);
    c.Op("CutScene2On", &Level1_Cutscene1::CutScene2On);
}

void Level1_Cutscene1::Start() {
    ClosedMainDoor->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level1_Cutscene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Prompt(1);
}

void Level1_Cutscene1::Dialog1Close() {
    Show({Player, Enemy});
    ClosedMainDoor->SetActive(false);
    fireAlarm_FootStep->SetActive(true);
}

void Level1_Cutscene1::KeyHintReward() {
    // A hint bought after the key was taken finds no key in the house to point at: the key
    // is already in the hand, so there is nothing to show.
    if (!HintKey) return;
    HintKey->Require<OutlineHighlight>().SetEnabled(true);
}

void Level1_Cutscene1::CutScene2On() {
    panel->Require<OutlineHighlight>().SetEnabled(false);
    panelParticle->SetActive(false);
    StartSequence(Cutscene2Off());
}

// The alarm rings, he comes out to it, and the way out is open while he stands there.
TimedSequence Level1_Cutscene1::Cutscene2Off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Player, Playerthings, Enemy, StoreRoomDoor},
                          {Enemy, EnemyTransFormPosition});
    Show({StoreRoomDoor, Player, Enemy});
    SetChaseDistances(*Enemy, kChaseAfterAlarm);
    Show({LevelCompleteMagicEuraParticle, escape_FootStep, ClosedMainDoor});
    Prompt(3);
}

// The trail to the alarm, lit by Dialog1Close, has served its purpose once the alarm is pressed.
void Level1_Cutscene1::FireAlarmPressed() {
    fireAlarm_FootStep->SetActive(false);
    CutScene2On();
}

void Level1_Cutscene1::WhiteKeyInHand() {
    lockDoor->Require<OutlineHighlight>().SetEnabled(true);
}
