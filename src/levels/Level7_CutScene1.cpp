#include "levels/Level7_CutScene1.h"

void Level7_CutScene1::Describe(platform::ClassBuilder<Level7_CutScene1>& c) {
    c.Field("Player", &Level7_CutScene1::Player);
    c.Field("Playerthings", &Level7_CutScene1::Playerthings);
    c.Field("Enemy", &Level7_CutScene1::Enemy);
    c.Field("Cutscene1", &Level7_CutScene1::Cutscene1);
    c.Field("GotoFealFearPointEnemy", &Level7_CutScene1::GotoFealFearPointEnemy);
    c.Field("Cutscene1Offtime", &Level7_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level7_CutScene1::Dialog1Close);
    c.Op("OpenDoorsMain", &Level7_CutScene1::OpenDoorsMain);
}
