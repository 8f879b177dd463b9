#include "levels/Level2_CutScene1.h"

#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "player/PlayerInteractions.h"

using platform::TimedSequence;

void Level2_CutScene1::Describe(platform::ClassBuilder<Level2_CutScene1>& c) {
    c.Op("Dialog1Close", &Level2_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level2_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level2_CutScene1::OpenDoorsMain);
}

void Level2_CutScene1::Start() {
    ClosedMainDoor->SetActive(true);
    Swap(*ClosedUpperMostRightRoomDoor, *OpenUpperMostRightRoomDoor);
    StartSequence(Cutscene1Off());
}

TimedSequence Level2_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Prompt(1);
}

void Level2_CutScene1::Dialog1Close() {
    Show({Player, Enemy});
}

void Level2_CutScene1::SimpleDoorOpened() {
    PlayerInteractions& hands = *PlayerInteractions::instance;
    // The watch lets the door go again whenever someone tagged as the neighbour walks out of it,
    // the second neighbour too; the door brings its cut scene once, or the scene would bring
    // back a gun already taken.
    if (!hands.IsLevel7DoorClosed || doorGaveAway_) return;
    // Set before anything is started and never cleared here, so a later opening stops at the check
    // above even if IsLevel7DoorClosed is true again.
    doorGaveAway_ = true;
    world().log().Write("Level2 Implement");
    // With no neighbour instance only the distances are skipped; the cut scene still starts.
    if (NeighbourAi* neighbour = NeighbourAi::instance) {
        neighbour->current_Chase_Distance = kChaseAfterDoor;
        neighbour->chase_Distance = kChaseAfterDoor;
    }
    // With the default times the player is back 5.5 seconds after the door opens: 1.5 in
    // CutScene2AfterDoor, 1 in CutScene2On and 3 in CutScene2off.
    StartSequence(CutScene2AfterDoor());
    hands.IsLevel7DoorClosed = false;
}

TimedSequence Level2_CutScene1::CutScene2AfterDoor() {
    co_await Wait{kCutScene2AfterDoor};
    CutScene2();
}

void Level2_CutScene1::CutScene2() {
    StartSequence(CutScene2On());
}

TimedSequence Level2_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    co_await CutScene2off();
}

// He is called away from the door he watched; another comes out to stand guard by the gun.
TimedSequence Level2_CutScene1::CutScene2off() {
    world().log().Write("Cutscene 2Off");
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Player, Playerthings, Enemy},
                          {Enemy, EnemyTransFormPosition});
    Show({Player, EnemyForGun, waterGun});
    Swap(*OpenUpperMostRightRoomDoor, *ClosedUpperMostRightRoomDoor);
    Prompt(2);
}

void Level2_CutScene1::WaterGunTaken() {
    waterGun_FootStep->SetActive(false);
    waterGun->Require<platform::OutlineHighlight>().SetEnabled(false);
}

void Level2_CutScene1::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
    GotoFealFearPointEnemy->SetActive(true);
}

// The water wets him: the main door opens and he runs for it.
void Level2_CutScene1::NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) {
    OpenDoorsMain();
    by.FrightenOut(neighbour);
}

// The water that falls anywhere else does no harm.
void Level2_CutScene1::NeighbourMissed(DetectEnemy& /*by*/) {}
