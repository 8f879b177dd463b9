/*
 * Registers the level's fields and, once the powder is taken, switches on the aura meant for it.
 * That aura must be assigned before PowderTaken runs.
 */
#include "levels/Level19_CutScene1.h"

void Level19_CutScene1::Describe(platform::ClassBuilder<Level19_CutScene1>& c) {
    c.Field("Player", &Level19_CutScene1::Player);
    c.Field("Playerthings", &Level19_CutScene1::Playerthings);
    c.Field("Enemy", &Level19_CutScene1::Enemy);
    c.Field("Cutscene1", &Level19_CutScene1::Cutscene1);
    c.Field("MagicEuraForPowder", &Level19_CutScene1::MagicEuraForPowder);
    c.Field("Cutscene1Offtime", &Level19_CutScene1::Cutscene1Offtime);
}

void Level19_CutScene1::PowderTaken() {
    MagicEuraForPowder->SetActive(true);
}
