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
    // Element n - 1 is the key of level n's words in the text tables.
    std::vector<std::string> missions;

    void Start() override;

    void btnCloseBriefing();
    void btnOpenBriefing();

  private:
    float timeScaleBefore_ = 1;  // what the game ran at when the briefing came up
};
