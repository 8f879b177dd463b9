#include "flow/HintPanelManager.h"

#include "events/RunningLevel.h"
#include "flow/HintsManager.h"

void HintPanelManager::Describe(platform::ClassBuilder<HintPanelManager>& c) {
    c.Field("firstTime", &HintPanelManager::firstTime);
    c.Op("OpenHints", &HintPanelManager::OpenHints);
    c.Op("CloseHints", &HintPanelManager::CloseHints);
    c.Op("ShowStep", &HintPanelManager::ShowStep);
}

std::vector<platform::ObjectRef>* HintPanelManager::CurrentSteps() {
    int level = levels::CurrentLevel();
    if (level < 1 || level > static_cast<int>(Hints.size())) return nullptr;
    return &Hints[level - 1].LevelHint;
}

bool HintPanelManager::HasSteps() const {
    int level = levels::CurrentLevel();
    return level >= 1 && level <= static_cast<int>(Hints.size()) &&
           !Hints[level - 1].LevelHint.empty();
}

void HintPanelManager::ShowStep(int step) {
    std::vector<platform::ObjectRef>* steps = CurrentSteps();
    if (!steps || step < 1 || step > static_cast<int>(steps->size())) return;
    for (size_t k = 0; k < steps->size(); ++k) (*steps)[k]->SetActive(k + 1 == size_t(step));
}

// The panel is on when the scene starts, so that this runs: it shows the level's first step
// and closes itself until the hint button opens it.
void HintPanelManager::Start() {
    Instance = this;
    ShowStep(1);
    object().SetActive(false);
    firstTime = true;
}

// A picture shown by a paid hint lasts until the panel is opened again; the outline it put
// on the item stays.
void HintPanelManager::OnEnable() {
    if (firstTime) HintsManager::Instance->Reset();
}
