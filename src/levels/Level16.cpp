/*
 * Binds Level16's fields to the names they are registered under; no level logic is defined here.
 */
#include "levels/Level16.h"

void Level16::Describe(platform::ClassBuilder<Level16>& c) {
    c.Field("Player", &Level16::Player);
    c.Field("Playerthings", &Level16::Playerthings);
    c.Field("Enemy", &Level16::Enemy);
    c.Field("Cutscene1", &Level16::Cutscene1);
    c.Field("Cutscene1Offtime", &Level16::Cutscene1Offtime);
    c.Field("num", &Level16::num);
}
