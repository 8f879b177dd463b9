#pragma once

#include "platform/Scene.h"

// A hiding aura: the player stepping in lets the level spring its trap (its cut scene).
class Level6_Cutscene2On : public platform::Behaviour<Level6_Cutscene2On> {
  public:
    static constexpr const char* kClassName = "Level6_Cutscene2On";
    static void Describe(platform::ClassBuilder<Level6_Cutscene2On>&) {}

    void OnTriggerEnter(platform::SceneObject& other) override;
};
