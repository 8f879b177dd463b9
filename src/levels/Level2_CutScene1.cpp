/*
 * Runs level 2 through two cut scenes and the water-gun part. Start hides the characters and plays
 * the opening, and Dialog1Close puts them into play. Opening the watched door at the right moment
 * starts a chain of three sequences, CutScene2AfterDoor, CutScene2On and CutScene2off, which swaps
 * the first neighbour for the second and reveals the gun. A hit with the water then opens the main
 * door and sends him running. The door state is shared with PlayerInteractions.
 */
#include "levels/Level2_CutScene1.h"

#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "player/PlayerInteractions.h"

using platform::TimedSequence;
using platform::Wait;

void Level2_CutScene1::Describe(platform::ClassBuilder<Level2_CutScene1>& c) {
    c.Field("Player", &Level2_CutScene1::Player);
    c.Field("Playerthings", &Level2_CutScene1::Playerthings);
    c.Field("Enemy", &Level2_CutScene1::Enemy);
    c.Field("EnemyForGun", &Level2_CutScene1::EnemyForGun);
    c.Field("EnemyTransFormPosition", &Level2_CutScene1::EnemyTransFormPosition);
    c.Field("Cutscene1", &Level2_CutScene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level2_CutScene1::Cutscene1Offtime);
    c.Field("Cutscene2", &Level2_CutScene1::Cutscene2);
    c.Field("Cutscene2Offtime", &Level2_CutScene1::Cutscene2Offtime);
    c.Field("ClosedMainDoor", &Level2_CutScene1::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level2_CutScene1::OpenMainDoor);
    c.Field("GotoFealFearPointEnemy", &Level2_CutScene1::GotoFealFearPointEnemy);
    c.Field("waterGun_FootStep", &Level2_CutScene1::waterGun_FootStep);
    c.Field("waterGun", &Level2_CutScene1::waterGun);
    c.Field("OpenUpperMostRightRoomDoor", &Level2_CutScene1::OpenUpperMostRightRoomDoor);
    c.Field("ClosedUpperMostRightRoomDoor", &Level2_CutScene1::ClosedUpperMostRightRoomDoor);
    c.Op("Dialog1Close", &Level2_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level2_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level2_CutScene1::OpenDoorsMain);
}

void Level2_CutScene1::Start() {
    ClosedMainDoor->SetActive(true);
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    OpenUpperMostRightRoomDoor->SetActive(true);
    ClosedUpperMostRightRoomDoor->SetActive(false);
    Cutscene1->SetActive(true);
    StartSequence(EndOpening(Cutscene1, Cutscene1Offtime));
}

void Level2_CutScene1::Dialog1Close() {
    Player->SetActive(true);
    Enemy->SetActive(true);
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

// Everyone is still in play during the first wait; the player and the neighbour vanish only when
// the scene appears.
TimedSequence Level2_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene2->SetActive(true);
    MoveTo(*Enemy, *EnemyTransFormPosition);
    StartSequence(CutScene2off());
}

TimedSequence Level2_CutScene1::CutScene2off() {
    world().log().Write("Cutscene 2Off");
    co_await Wait{Cutscene2Offtime};
    Player->SetActive(true);
    // Enemy stays off from here on, and EnemyForGun takes his place.
    Enemy->SetActive(false);
    EnemyForGun->SetActive(true);
    Cutscene2->SetActive(false);
    waterGun->SetActive(true);
    // Reverses the pair that Start set up: the upper room that stood open is now closed.
    OpenUpperMostRightRoomDoor->SetActive(false);
    ClosedUpperMostRightRoomDoor->SetActive(true);
    Prompt(2);
}

// The gun must carry an OutlineHighlight, as the lookup is not checked.
void Level2_CutScene1::WaterGunTaken() {
    waterGun_FootStep->SetActive(false);
    waterGun->GetComponent<platform::OutlineHighlight>()->SetEnabled(false);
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
