#include "levels/Level3_CutScene1.h"

#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Physics.h"
#include "player/PlayerInteractions.h"

using namespace platform;

void Level3_CutScene1::Describe(ClassBuilder<Level3_CutScene1>& c) {
    c.Op("Dialog1Close", &Level3_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level3_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level3_CutScene1::OpenDoorsMain);
}

void Level3_CutScene1::Start() {
    UpperRoomDoor->SetActive(false);
    Swap(*ClosedUpperRoomMostRight, *OpenUpperRoomMostRight);
    StartSequence(Cutscene1Off());
}

TimedSequence Level3_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Prompt(1);
}

void Level3_CutScene1::Dialog1Close() {
    Show({Player, Enemy, UpperRoomDoor});
    Swap(*OpenUpperRoomMostRight, *ClosedUpperRoomMostRight);
}

void Level3_CutScene1::NapkinTaken() {
    napkin_FootStep->SetActive(false);
    napkin->Require<OutlineHighlight>().SetEnabled(false);
    CutScene2();
}

void Level3_CutScene1::CutScene2() {
    Require<AudioSource>().Play();
    StartSequence(CutScene2On());
}

// The sneeze carries: he comes out into the hall to look, and the camera finds the bottle.
TimedSequence Level3_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    Require<AudioSource>().SetEnabled(false);
    co_await CutScene2off();
}

TimedSequence Level3_CutScene1::CutScene2off() {
    co_await PlayCutScene(Cutscene2, Cutscene2Offtime, {Player, Playerthings, Enemy},
                          {Enemy, EnemyTransFormPosition});
    WaterBottle->SetActive(true);
    WaterBottle->Require<OutlineHighlight>().SetEnabled(true);
    Show({Player, Enemy});
    Swap(*ClosedUpperRoomWithStairs, *OpenUpperRoomWithStairs);
    EmptyHands();
    Prompt(2);
}

void Level3_CutScene1::WaterBottleTaken() {
    // The second bottle, after a miss, has no trail or outline of its own to put away.
    if (PlayerInteractions::instance->SecondChanceLvl3) return;
    Hide({water_FootStep, throwWater_FootStep});
    WaterBottle->Require<OutlineHighlight>().SetEnabled(false);
}

void Level3_CutScene1::OpenDoorsMain() {
    Swap(*ClosedMainDoor, *OpenMainDoor);
    GotoFealFearPointEnemy->SetActive(true);
}

// The bottle dazes him; when he comes round the main door is open and he runs for it.
void Level3_CutScene1::NeighbourHit(DetectEnemy& by, SceneObject& neighbour) {
    // When Stun refuses, nothing else happens: no sequence starts, the hit is not counted and the
    // trail stays.
    if (!by.Stun(neighbour)) return;
    world().log().Write("Bottle hit");
    // The sequence waits on its own, so the steps below do not wait for the daze to end.
    StartSequence(AfterBottleHit());
    // A neighbour without a capsule collider still gets the rest of the hit.
    if (auto* body = neighbour.GetComponent<CapsuleCollider>()) body->isTrigger = false;
    by.HitOnce();
    throwWater_FootStep->SetActive(false);
}

// The first bottle that misses brings a second one; the second miss loses the level.
void Level3_CutScene1::NeighbourMissed(DetectEnemy& by) {
    by.object().SetActive(false);
    PlayerInteractions& hands = *PlayerInteractions::instance;
    // First miss: the flag is false, so the second bottle appears and the flag turns true. Second
    // miss: the flag is true, so the level fails and no further bottle is set out.
    if (hands.SecondChanceLvl3) {
        Fail();
        return;
    }
    WaterBottle2->SetActive(true);
    Prompt(4);
    // From now on WaterBottleTaken returns early and the next miss is the last.
    hands.SecondChanceLvl3 = true;
}

TimedSequence Level3_CutScene1::AfterBottleHit() {
    world().log().Write("BeforeBottleHit");
    co_await Wait{kDazed};
    world().log().Write("AfterBottleHit");
    OpenDoorsMain();
    Enemy->Require<NeighbourAi>().GotHit = false;
    NeighbourAi& ai = *NeighbourAi::instance;
    ai.runSpeed = 2;
    ai.current_Chase_Distance = 20;
    ai.chase_Distance = 20;
    ai.isEnemyFeelFear = true;
}
