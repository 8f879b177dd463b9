#pragma once

#include <vector>

#include "platform/Scene.h"

// One entry per level of hint objects shown on the hint panel, step by step.
struct LevelHints {
    std::vector<platform::ObjectRef> LevelHint;
};

// The hint panel of the gameplay scene. Its per-level lists exist now; the panel comes later.
class HintPanelManager : public platform::Behaviour<HintPanelManager> {
  public:
    static constexpr const char* kClassName = "HintPanelManager";
    static inline platform::Published<HintPanelManager> Instance;
    static void Describe(platform::ClassBuilder<HintPanelManager>&) {}

    std::vector<LevelHints> Hints;  // element n - 1 is level n's

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
