/*
 * Binds Level22's fields to their registered names; its one event handler sits in the class
 * itself.
 */
#include "levels/Level22.h"

void Level22::Describe(platform::ClassBuilder<Level22>& c) {
    c.Field("Player", &Level22::Player);
    c.Field("Playerthings", &Level22::Playerthings);
    c.Field("Enemy", &Level22::Enemy);
    c.Field("Cutscene1", &Level22::Cutscene1);
    c.Field("Cutscene1Offtime", &Level22::Cutscene1Offtime);
    c.Field("num", &Level22::num);
}
