#pragma once

#include "levels/Scenario.h"

// Level 4: take the neighbour's map, stand on the spot it marks (cut scene 2: he goes out to
// the garden), then leave the house along the outside trail into the completion aura.
class Level4_CutScene1 : public Scenario<Level4_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level4_CutScene1";
    static void Describe(platform::ClassBuilder<Level4_CutScene1>& c);

    platform::ObjectRef Player;
    platform::ObjectRef Playerthings;
    platform::ObjectRef Enemy;
    platform::ObjectRef Map;
    platform::ObjectRef EnemyTransFormPosition;
    platform::ObjectRef Cutscene1;
    float Cutscene1Offtime = 3;  // seconds
    platform::ObjectRef Cutscene2;
    float Cutscene2Offtime = 3;  // seconds
    platform::ObjectRef CameraLights;
    platform::ObjectRef LightMagicEura;  // holds the trigger that starts cut scene 2
    platform::ObjectRef LevelCompleteMagicEura;
    platform::ObjectRef map_FootStep;
    platform::ObjectRef footStep;  // to the marked spot; shown by the hint
    platform::ObjectRef outSide_FootStep;

    void Start() override;
    void Dialog1Close();
    void CutScene2();

    void MapTaken() override;

  private:
    static constexpr float kBeforeCutScene2 = 1;  // seconds

    platform::TimedSequence CutScene2On();
    platform::TimedSequence CutScene2off();
};
