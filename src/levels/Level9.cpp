#include "levels/Level9.h"

#include "neighbour/NeighbourAi.h"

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

namespace {
constexpr float kAngryRunSpeed = 3;        // metres per second
constexpr float kAngryChaseDistance = 40;  // metres
}  // namespace

void Level9::MissedPan() {
    NeighbourAi* ai = NeighbourAi::instance;
    if (!ai) {
        world().log().Write("Level9.MissedPan: no neighbour in the scene");
        return;
    }
    ai->runSpeed = kAngryRunSpeed;
    if (auto* frozen = Enemy->GetComponent<NeighbourAi>()) frozen->SetEnabled(true);
    ai->enemyState = NeighbourAii::CHASE;
    ai->current_Chase_Distance = kAngryChaseDistance;
    ai->chase_Distance = kAngryChaseDistance;
}
