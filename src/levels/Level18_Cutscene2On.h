#pragma once

#include "platform/Scene.h"

// The hiding aura of the second oil trap: the player stepping in lets the level spring it.
class Level18_Cutscene2On : public platform::Behaviour<Level18_Cutscene2On> {
  public:
    static constexpr const char* kClassName = "Level18_Cutscene2On";
    static void Describe(platform::ClassBuilder<Level18_Cutscene2On>&) {}

    void OnTriggerEnter(platform::SceneObject& other) override;
};
