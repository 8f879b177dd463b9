#pragma once

#include <vector>

#include "platform/Scene.h"

// A level's own shut doors: the house's closed doors it lists stand in their doorways when the
// level starts. Sits on the level root, so it acts only for the level being played, when that
// root is switched on; the house, which every level shares, is left as it was built.
class ShutDoors : public platform::Behaviour<ShutDoors> {
  public:
    static constexpr const char* kClassName = "ShutDoors";

    std::vector<platform::ObjectRef> doors;

    void Awake() override {
        for (auto& door : doors) door->SetActive(true);
    }
};
