/*
 * Binds Level21's fields to the names they are registered under, with no event handling defined
 * here.
 */
#include "levels/Level21.h"

void Level21::Describe(platform::ClassBuilder<Level21>& c) {
    c.Field("Player", &Level21::Player);
    c.Field("Playerthings", &Level21::Playerthings);
    c.Field("Enemy", &Level21::Enemy);
    c.Field("Cutscene1", &Level21::Cutscene1);
    c.Field("Cutscene1Offtime", &Level21::Cutscene1Offtime);
    c.Field("num", &Level21::num);
}
