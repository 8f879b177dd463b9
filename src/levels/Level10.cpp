#include "levels/Level10.h"

void Level10::Describe(platform::ClassBuilder<Level10>& c) {
    c.Field("Player", &Level10::Player);
    c.Field("Playerthings", &Level10::Playerthings);
    c.Field("Enemy", &Level10::Enemy);
    c.Field("Cutscene1", &Level10::Cutscene1);
    c.Field("Kids", &Level10::Kids);
    c.Field("Cutscene1Offtime", &Level10::Cutscene1Offtime);
    c.Op("CutScene2", &Level10::CutScene2);
}
