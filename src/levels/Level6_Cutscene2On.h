#pragma once

#include "platform/Scene.h"

// The hiding aura of level 6: the player stepping in starts the trap's cut scene.
class Level6_Cutscene2On : public platform::Behaviour<Level6_Cutscene2On> {
  public:
    static constexpr const char* kClassName = "Level6_Cutscene2On";
    static void Describe(platform::ClassBuilder<Level6_Cutscene2On>&) {}

    void OnTriggerEnter(platform::SceneObject& other) override;
};
