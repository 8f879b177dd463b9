#include "levels/Level9.h"

#include "flow/HintsManager.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"

using platform::TimedSequence;

void Level9::Describe(platform::ClassBuilder<Level9>& c) {
    c.Op("MissedPan", &Level9::MissedPan);
    c.Op("OpenDoorsMain", &Level9::OpenDoorsMain);
}

void Level9::Start() {
    StartSequence(Cutscene1Off());
}

TimedSequence Level9::Cutscene1Off() {
    co_await PlayCutSceneAndReturn(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Plate->SetActive(true);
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
    Enemy->Require<NeighbourAi>().SetEnabled(true);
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
    Enemy->Require<NeighbourAi>().SetEnabled(false);
}

TimedSequence Level9::AfterPanHit() {
    world().log().Write("BeforePanHit");
    NeighbourAi::instance->runSpeed = 0;
    NeighbourAi::instance->walkSpeed = 0;
    co_await Wait{kDazed};
    world().log().Write("AfterAfterHit");
    Enemy->Require<NeighbourAi>().GotHit = false;
    NeighbourAi::instance->walkSpeed = 0.8f;
    NeighbourAi::instance->runSpeed = 2;
}
