#pragma once

#include "levels/Scenario.h"

// Level 4: take the neighbour's map, stand on the spot it marks (cut scene 2: he goes out to
// the garden), then leave the house along the outside trail into the completion aura.
class Level4_CutScene1 : public Scenario<Level4_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level4_CutScene1";
    static void Describe(platform::ClassBuilder<Level4_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Map);
    FIELD(ObjectRef, EnemyTransFormPosition);
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, Cutscene2);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(ObjectRef, CameraLights);
    FIELD(ObjectRef, LightMagicEura);  // holds the trigger that starts cut scene 2
    FIELD(ObjectRef, LevelCompleteMagicEura);
    FIELD(ObjectRef, map_FootStep);
    FIELD(ObjectRef, footStep);  // to the marked spot; shown by the hint
    FIELD(ObjectRef, outSide_FootStep);

    void Start() override;
    void Dialog1Close();
    void CutScene2();

    void MapTaken() override;
    void NextSceneTriggered() override { CutScene2(); }
    void SavePointHintGranted() override { footStep->SetActive(true); }

  private:
    static constexpr float kBeforeCutScene2 = 1;  // seconds

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
};
