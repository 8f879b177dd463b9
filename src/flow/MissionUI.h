#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// The mission briefing: one text per level, shown when the level starts and again on request.
// The game holds still while it is up, so the level's opening plays only once it is read and
// nothing of the level happens behind it.
class MissionUI : public platform::Behaviour<MissionUI> {
  public:
    static constexpr const char* kClassName = "MissionUI";
    static void Describe(platform::ClassBuilder<MissionUI>& c);

    platform::Ref<platform::TextLabel> txtMission;
    platform::ObjectRef panelMission;
    std::vector<std::string> missions;  // element n - 1 is level n's

    void Start() override;

    void btnCloseBriefing();
    void btnOpenBriefing();

  private:
    float timeScaleBefore_ = 1;  // what the game ran at when the briefing came up
};
