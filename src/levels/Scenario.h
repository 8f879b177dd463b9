#pragma once

#include "levels/LevelScenario.h"

// The base of a level's scenario class, `class Level9 : public Scenario<Level9>`: the scenario
// is published in `Level9::instance` from its creation until it goes away with its scene.
template <class T>
class Scenario : public platform::Behaviour<T, LevelScenario> {
  public:
    static inline platform::Published<T> instance;

    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
