#pragma once

#include "platform/Scene.h"

// A stand-alone loading step: it starts time and goes on to the gameplay scene at once.
class LoadingScene : public platform::Behaviour<LoadingScene> {
  public:
    static constexpr const char* kClassName = "LoadingScene";
    static void Describe(platform::ClassBuilder<LoadingScene>&) {}

    void Start() override;
};
