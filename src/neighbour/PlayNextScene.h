#pragma once

#include "platform/Scene.h"

// A zone that plays the level on (its next cut scene) the first time the player steps in.
class PlayNextScene : public platform::Behaviour<PlayNextScene> {
  public:
    static constexpr const char* kClassName = "PlayNextScene";
    static void Describe(platform::ClassBuilder<PlayNextScene>& c);

    void OnTriggerEnter(platform::SceneObject& other) override;
};
