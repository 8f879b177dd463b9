#include "flow/HintPanelManager.h"

#include "flow/HintsManager.h"
#include "events/RunningLevel.h"

void HintPanelManager::Describe(platform::ClassBuilder<HintPanelManager>& c) {
    c.Field("firstTime", &HintPanelManager::firstTime);
    c.Op("OpenHints", &HintPanelManager::OpenHints);
    c.Op("CloseHints", &HintPanelManager::CloseHints);
}

// The panel is on when the scene starts, so that this runs: it shows the level's first step
// and closes itself until the hint button opens it.
void HintPanelManager::Start() {
    Instance = this;
    int level = levels::CurrentLevel();
    if (level >= 1 && level <= static_cast<int>(Hints.size())) {
        auto& steps = Hints[level - 1].LevelHint;
        if (!steps.empty()) steps[0]->SetActive(true);
    }
    object().SetActive(false);
    firstTime = true;
}

// A picture shown by a paid hint lasts until the panel is opened again; the outline it put
// on the item stays.
void HintPanelManager::OnEnable() {
    if (firstTime) HintsManager::Instance->Reset();
}
