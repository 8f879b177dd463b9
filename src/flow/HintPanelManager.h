#pragma once

#include <vector>

#include "platform/Scene.h"

// The hint panel: the current level's step message, switched on as the player makes progress,
// and the buttons of that level's paid hints. The panel object carries this component.
class HintPanelManager : public platform::Behaviour<HintPanelManager> {
  public:
    static constexpr const char* kClassName = "HintPanelManager";
    static inline platform::Published<HintPanelManager> Instance;
    static void Describe(platform::ClassBuilder<HintPanelManager>& c);

    // The step messages of one level; element 0 is the first step.
    struct LevelsHint {
        std::vector<platform::ObjectRef> LevelHint;
    };

    std::vector<LevelsHint> Hints;  // element n - 1 is level n's

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // The hint button and the panel's close button.
    void OpenHints() { object().SetActive(true); }
    void CloseHints() { object().SetActive(false); }
    // Step `step` (1-based) of the current level's list becomes the one shown; a level without
    // that step keeps the one it shows.
    void ShowStep(int step);
    // Whether the current level has step messages at all.
    bool HasSteps() const;

  private:
    std::vector<platform::ObjectRef>* CurrentSteps();

    bool firstTime = false;  // false until the panel has started (and closed itself)
};
