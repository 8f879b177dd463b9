#pragma once

#include <vector>

#include "platform/Scene.h"

// A level's own darkness: the house's lamps it lists go out when the level starts. Sits on the
// level root, so it acts only for the level being played, when that root is switched on.
class LightsOut : public platform::Behaviour<LightsOut> {
  public:
    static constexpr const char* kClassName = "LightsOut";
    static void Describe(platform::ClassBuilder<LightsOut>&) {}

    std::vector<platform::ObjectRef> lamps;

    void Awake() override {
        for (auto& lamp : lamps) lamp->SetActive(false);
    }
};
