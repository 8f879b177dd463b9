#include "levels/Level9.h"

void Level9::Describe(platform::ClassBuilder<Level9>& c) {
    c.Field("Player", &Level9::Player);
    c.Field("Playerthings", &Level9::Playerthings);
    c.Field("Enemy", &Level9::Enemy);
    c.Field("Cutscene1", &Level9::Cutscene1);
    c.Field("GotoFealFearPointEnemy", &Level9::GotoFealFearPointEnemy);
    c.Field("Cutscene1Offtime", &Level9::Cutscene1Offtime);
    c.Field("TimeEnemyHit", &Level9::TimeEnemyHit);
    c.Op("MissedPan", &Level9::MissedPan);
}

void Level9::MissedPanMessageClosed() {
    MissedPan();
}
