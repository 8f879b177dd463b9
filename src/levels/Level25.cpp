#include "levels/Level25.h"

void Level25::Describe(platform::ClassBuilder<Level25>& c) {
    c.Field("Player", &Level25::Player);
    c.Field("Playerthings", &Level25::Playerthings);
    c.Field("Enemy", &Level25::Enemy);
    c.Field("Cutscene1", &Level25::Cutscene1);
    c.Field("Cutscene1Offtime", &Level25::Cutscene1Offtime);
    c.Op("CountTrigger", &Level25::CountTrigger);
}
