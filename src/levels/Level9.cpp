#include "levels/Level9.h"

#include "flow/HintsManager.h"
#include "neighbour/DetectEnemy.h"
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

void Level9::MissedPanMessageClosed() {
    MissedPan();
}

namespace {
constexpr float kAngryRunSpeed = 3;        // metres per second
constexpr float kAngryChaseDistance = 40;  // metres
}  // namespace

void Level9::MissedPan() {
    NeighbourAi& ai = *NeighbourAi::instance;
    ai.runSpeed = kAngryRunSpeed;
    Enemy->GetComponent<NeighbourAi>()->SetEnabled(true);
    ai.enemyState = NeighbourAii::CHASE;
    ai.current_Chase_Distance = kAngryChaseDistance;
    ai.chase_Distance = kAngryChaseDistance;
}

// Every plate that hits counts and dazes him; at two the level sends him away.
void Level9::NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) {
    if (!by.Stun(neighbour)) return;
    by.HitOnce();
    StartSequence(AfterPanHit());
    TimeEnemyHit += 1;
}

// A missed plate: he stands frozen while the message shows, and comes running when it goes.
void Level9::NeighbourMissed(DetectEnemy& by) {
    by.object().SetActive(false);
    world().log().Write("Missed");
    HintsManager::Instance->YouMissedPan->SetActive(true);
    Enemy->GetComponent<NeighbourAi>()->SetEnabled(false);
}

platform::TimedSequence Level9::AfterPanHit() {
    world().log().Write("BeforePanHit");
    NeighbourAi::instance->runSpeed = 0;
    NeighbourAi::instance->walkSpeed = 0;
    co_await platform::Wait{kDazed};
    world().log().Write("AfterAfterHit");
    Enemy->GetComponent<NeighbourAi>()->GotHit = false;
    NeighbourAi::instance->walkSpeed = 0.8f;
    NeighbourAi::instance->runSpeed = 2;
}
