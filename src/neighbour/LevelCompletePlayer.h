#pragma once

#include "platform/Scene.h"

// The player's goal zone. Most levels end here; a few hand over to their own next step.
class LevelCompletePlayer : public platform::Behaviour<LevelCompletePlayer> {
  public:
    static constexpr const char* kClassName = "LevelCompletePlayer";
    static void Describe(platform::ClassBuilder<LevelCompletePlayer>& c);

    void OnTriggerEnter(platform::SceneObject& other) override;
};
