#pragma once

#include "levels/Scenario.h"

// The scenario of level 1: take the white store key, open the locked door, press the fire alarm,
// and escape into the aura while the alarm draws the neighbour away.
class Level1_Cutscene1 : public Scenario<Level1_Cutscene1> {
  public:
    static constexpr const char* kClassName = "Level1_Cutscene1";
    static void Describe(platform::ClassBuilder<Level1_Cutscene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, OpenMainDoor);
    FIELD(ObjectRef, StoreRoomDoor);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 6);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 5);  // seconds
    FIELD(ObjectRef, EnemyTransFormPosition);
    FIELD(ObjectRef, LevelCompleteMagicEuraParticle);
    FIELD(ObjectRef, fireAlarm_FootStep);
    FIELD(ObjectRef, escape_FootStep);
    FIELD(ObjectRef, lockDoor);
    FIELD(ObjectRef, panelParticle);
    FIELD(ObjectRef, panel);
    FIELD(ObjectRef, HintKey);

    void Start() override;
    void Dialog1Close();
    void KeyHintReward();
    void CutScene2On();

  private:
    static constexpr float kChaseAfterAlarm = 2;  // metres: he only notices someone right by him

    TimedSequence Cutscene1Off();
    TimedSequence Cutscene2Off();

    // What this level does differently.
    void FireAlarmPressed() override;
    void WhiteKeyInHand() override;
};
