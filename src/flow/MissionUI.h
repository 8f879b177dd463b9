#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// The mission briefing: one text per level, shown when the level starts and again on request.
class MissionUI : public platform::Behaviour<MissionUI> {
  public:
    static constexpr const char* kClassName = "MissionUI";
    static void Describe(platform::ClassBuilder<MissionUI>& c);

    platform::Ref<platform::TextLabel> txtMission;
    platform::ObjectRef panelMission;
    std::vector<std::string> missions;  // element n - 1 is level n's

    void Start() override;

    void btnCloseBriefing() { panelMission->SetActive(false); }
    void btnOpenBriefing() { panelMission->SetActive(true); }
};
