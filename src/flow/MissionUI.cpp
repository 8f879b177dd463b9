/*
 * Shows the level's briefing and stops time while it is up, giving back the earlier speed on
 * closing.
 */
#include "flow/MissionUI.h"

#include "events/RunningLevel.h"

void MissionUI::Describe(platform::ClassBuilder<MissionUI>& c) {
    c.Field("txtMission", &MissionUI::txtMission);
    c.Field("panelMission", &MissionUI::panelMission);
    c.Op("btnCloseBriefing", &MissionUI::btnCloseBriefing);
    c.Op("btnOpenBriefing", &MissionUI::btnOpenBriefing);
}

void MissionUI::Start() {
    btnOpenBriefing();
    int level = levels::CurrentLevel();
    // Outside a run with preferences there is no level, and so no text.
    bool known = level >= 1 && level <= static_cast<int>(missions.size());
    if (known) {
        // Levels count from 1 and the list from 0, so level 3 takes missions[2].
        txtMission->Say(missions[level - 1]);
    } else {
        txtMission->Show("");
    }
}

void MissionUI::btnOpenBriefing() {
    // Opening twice would save the stopped speed, 0, as the one to return to, and closing would
    // then leave the game frozen.
    if (panelMission->activeSelf()) return;
    timeScaleBefore_ = world().time().timeScale;
    panelMission->SetActive(true);
    world().SetTimeScale(0);
}

void MissionUI::btnCloseBriefing() {
    if (!panelMission->activeSelf()) return;
    panelMission->SetActive(false);
    world().SetTimeScale(timeScaleBefore_);
}
