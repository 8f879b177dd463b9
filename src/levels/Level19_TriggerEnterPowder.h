#pragma once

#include "platform/Scene.h"

// The place the powder is to be spread: the player stepping in spreads it, and the level
// takes it from there.
class Level19_TriggerEnterPowder : public platform::Behaviour<Level19_TriggerEnterPowder> {
  public:
    static constexpr const char* kClassName = "Level19_TriggerEnterPowder";
    static void Describe(platform::ClassBuilder<Level19_TriggerEnterPowder>&) {}

    void OnTriggerEnter(platform::SceneObject& other) override;
};
