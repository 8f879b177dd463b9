#include "flow/MissionUI.h"

#include "flow/Preferences.h"

void MissionUI::Describe(platform::ClassBuilder<MissionUI>& c) {
    c.Field("txtMission", &MissionUI::txtMission);
    c.Field("panelMission", &MissionUI::panelMission);
    c.Op("btnCloseBriefing", &MissionUI::btnCloseBriefing);
    c.Op("btnOpenBriefing", &MissionUI::btnOpenBriefing);
}

void MissionUI::Start() {
    panelMission->SetActive(true);
    int level = Preferences::Instance->Level();
    // A stored level past the list (the level manager plays the nearest one) has no text.
    bool known = level >= 1 && level <= static_cast<int>(missions.size());
    txtMission->text = known ? missions[level - 1] : std::string();
}
