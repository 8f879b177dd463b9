#pragma once

#include "levels/Scenario.h"

// The scenario of level 1: take the white store key, open the locked door, press the fire alarm,
// and escape into the aura while the alarm draws the neighbour away.
class Level1_Cutscene1 : public Scenario<Level1_Cutscene1> {
  public:
    static constexpr const char* kClassName = "Level1_Cutscene1";
    static void Describe(platform::ClassBuilder<Level1_Cutscene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef ClosedMainDoor;
    platform::ObjectRef OpenMainDoor;
    platform::ObjectRef StoreRoomDoor;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 6;  // seconds
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 5;  // seconds
    platform::ObjectRef EnemyTransFormPosition;
    platform::ObjectRef LevelCompleteMagicEuraParticle;
    platform::ObjectRef fireAlarm_FootStep;
    platform::ObjectRef escape_FootStep;
    platform::ObjectRef lockDoor;
    platform::ObjectRef panelParticle;
    platform::ObjectRef panel;
    platform::ObjectRef HintKey;

    void Start() override;
    void Dialog1Close();
    void KeyHintReward();
    void CutScene2On();

  private:
    platform::TimedSequence Cutscene1Off();
    platform::TimedSequence Cutscene2Off();

    // What this level does differently.
    void FireAlarmPressed() override;
    void WhiteKeyInHand() override;
};
