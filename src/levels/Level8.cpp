#include "levels/Level8.h"

void Level8::Describe(platform::ClassBuilder<Level8>& c) {
    c.Field("Player", &Level8::Player);
    c.Field("Playerthings", &Level8::Playerthings);
    c.Field("Enemy", &Level8::Enemy);
    c.Field("Cutscene1", &Level8::Cutscene1);
    c.Field("Cutscene1Offtime", &Level8::Cutscene1Offtime);
    c.Field("num", &Level8::num);
}
