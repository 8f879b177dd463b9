/*
 * Counts plate hits in level 9 and steers the neighbour's AI after a throw. A hit goes through
 * NeighbourHit and AfterPanHit, which stops him for a while; a miss goes through NeighbourMissed,
 * which disables his AI until MissedPanMessageClosed calls MissedPan. Update acts on the count
 * that NeighbourHit raises. Both paths write the run speed in NeighbourAi, so the later write
 * wins.
 */
#include "levels/Level9.h"

#include "flow/HintsManager.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;
using platform::Wait;

void Level9::Describe(platform::ClassBuilder<Level9>& c) {
    c.Field("Player", &Level9::Player);
    c.Field("Playerthings", &Level9::Playerthings);
    c.Field("Enemy", &Level9::Enemy);
    c.Field("Cutscene1", &Level9::Cutscene1);
    c.Field("Cutscene1Offtime", &Level9::Cutscene1Offtime);
    c.Field("ClosedMainDoor", &Level9::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level9::OpenMainDoor);
    c.Field("Plate", &Level9::Plate);
    c.Field("GotoFealFearPointEnemy", &Level9::GotoFealFearPointEnemy);
    c.Field("TimeEnemyHit", &Level9::TimeEnemyHit);
    c.Op("MissedPan", &Level9::MissedPan);
    c.Op("OpenDoorsMain", &Level9::OpenDoorsMain);
}

void Level9::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene1->SetActive(true);
    StartSequence(Cutscene1Off());
}

TimedSequence Level9::Cutscene1Off() {
    co_await Wait{Cutscene1Offtime};
    Player->SetActive(true);
    Playerthings->SetActive(true);
    Enemy->SetActive(true);
    Plate->SetActive(true);
    Cutscene1->SetActive(false);
    Prompt(1);
}

void Level9::Update() {
    // Repeated every frame while the count is exactly two.
    if (TimeEnemyHit != kHitsToFrighten) return;
    // The flag is set as soon as Update sees the second hit, but AfterPanHit gives him his speeds
    // back only after its 2 s wait, so he is frightened before he can run.
    NeighbourAi::instance->isEnemyFeelFear = true;
    OpenDoorsMain();
}

void Level9::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
    GotoFealFearPointEnemy->SetActive(true);
}

void Level9::MissedPanMessageClosed() {
    MissedPan();
}

void Level9::MissedPan() {
    NeighbourAi& neighbour = *NeighbourAi::instance;
    neighbour.runSpeed = kRunAfterMiss;
    // Undoes the SetEnabled(false) of NeighbourMissed; without it he would stay frozen after the
    // message is closed.
    Enemy->GetComponent<NeighbourAi>()->SetEnabled(true);
    neighbour.enemyState = NeighbourAii::CHASE;
    neighbour.current_Chase_Distance = kChaseAfterMiss;
    neighbour.chase_Distance = kChaseAfterMiss;
}

// Every plate that hits counts and dazes him; at two the level sends him away.
void Level9::NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) {
    // When Stun returns false the contact does not count: no daze starts and TimeEnemyHit stays as
    // it is.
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

TimedSequence Level9::AfterPanHit() {
    world().log().Write("BeforePanHit");
    NeighbourAi::instance->runSpeed = 0;
    NeighbourAi::instance->walkSpeed = 0;
    co_await platform::Wait{kDazed};
    world().log().Write("AfterAfterHit");
    Enemy->GetComponent<NeighbourAi>()->GotHit = false;
    // These are fixed values, not the ones he had before the hit: a run speed of 3 left by an
    // earlier miss becomes 2 here.
    NeighbourAi::instance->walkSpeed = 0.8f;
    NeighbourAi::instance->runSpeed = 2;
}
