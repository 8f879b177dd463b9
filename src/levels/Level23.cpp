/*
 * Routes level events: the opened lower door switches on the off-mesh link and the aura together,
 * while the fire alarm and the goal are passed on to CutScene2 and CutScene3, which are also
 * registered by name.
 */
#include "levels/Level23.h"

void Level23::Describe(platform::ClassBuilder<Level23>& c) {
    c.Field("Player", &Level23::Player);
    c.Field("Playerthings", &Level23::Playerthings);
    c.Field("Enemy", &Level23::Enemy);
    c.Field("Cutscene1", &Level23::Cutscene1);
    c.Field("OffMeshLink", &Level23::OffMeshLink);
    c.Field("MagicEura", &Level23::MagicEura);
    c.Field("Cutscene1Offtime", &Level23::Cutscene1Offtime);
    c.Op("CutScene2", &Level23::CutScene2);
    c.Op("CutScene3", &Level23::CutScene3);
}

void Level23::FireAlarmPressed() {
    CutScene2();
}

void Level23::LowerDoorOpened() {
    OffMeshLink->SetActive(true);
    MagicEura->SetActive(true);
}

void Level23::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene3();
}
