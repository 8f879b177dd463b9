/*
 * Runs level 3: take the napkin, watch the second cut scene, then throw a water bottle at the
 * neighbour. Start and Dialog1Close frame the opening, and NapkinTaken leads through CutScene2 to
 * the scene that sets out the first bottle. A hit dazes him, and AfterBottleHit later opens the
 * main door and sets him running. A first miss brings a second bottle and a second miss fails the
 * level. SecondChanceLvl3, kept in PlayerInteractions, tells the two throws apart.
 */
#include "levels/Level3_CutScene1.h"

#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Physics.h"
#include "player/PlayerInteractions.h"

using namespace platform;

void Level3_CutScene1::Describe(ClassBuilder<Level3_CutScene1>& c) {
    c.Field("Player", &Level3_CutScene1::Player);
    c.Field("Playerthings", &Level3_CutScene1::Playerthings);
    c.Field("Enemy", &Level3_CutScene1::Enemy);
    c.Field("EnemyTransFormPosition", &Level3_CutScene1::EnemyTransFormPosition);
    c.Field("napkin", &Level3_CutScene1::napkin);
    c.Field("WaterBottle", &Level3_CutScene1::WaterBottle);
    c.Field("WaterBottle2", &Level3_CutScene1::WaterBottle2);
    c.Field("ClosedMainDoor", &Level3_CutScene1::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level3_CutScene1::OpenMainDoor);
    c.Field("GotoFealFearPointEnemy", &Level3_CutScene1::GotoFealFearPointEnemy);
    c.Field("UpperRoomDoor", &Level3_CutScene1::UpperRoomDoor);
    c.Field("Cutscene1", &Level3_CutScene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level3_CutScene1::Cutscene1Offtime);
    c.Field("Cutscene2", &Level3_CutScene1::Cutscene2);
    c.Field("Cutscene2Offtime", &Level3_CutScene1::Cutscene2Offtime);
    c.Field("OpenUpperRoomMostRight", &Level3_CutScene1::OpenUpperRoomMostRight);
    c.Field("ClosedUpperRoomMostRight", &Level3_CutScene1::ClosedUpperRoomMostRight);
    c.Field("OpenUpperRoomWithStairs", &Level3_CutScene1::OpenUpperRoomWithStairs);
    c.Field("ClosedUpperRoomWithStairs", &Level3_CutScene1::ClosedUpperRoomWithStairs);
    c.Field("napkin_FootStep", &Level3_CutScene1::napkin_FootStep);
    c.Field("water_FootStep", &Level3_CutScene1::water_FootStep);
    c.Field("throwWater_FootStep", &Level3_CutScene1::throwWater_FootStep);
    c.Op("Dialog1Close", &Level3_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level3_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level3_CutScene1::OpenDoorsMain);
}

void Level3_CutScene1::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    UpperRoomDoor->SetActive(false);
    Cutscene1->SetActive(true);
    OpenUpperRoomMostRight->SetActive(true);
    ClosedUpperRoomMostRight->SetActive(false);
    StartSequence(EndOpening(Cutscene1, Cutscene1Offtime));
}

// Undoes the opening's door set-up as well: the right-hand upper room changes from open to closed,
// and UpperRoomDoor returns.
void Level3_CutScene1::Dialog1Close() {
    Player->SetActive(true);
    Enemy->SetActive(true);
    UpperRoomDoor->SetActive(true);
    OpenUpperRoomMostRight->SetActive(false);
    ClosedUpperRoomMostRight->SetActive(true);
}

void Level3_CutScene1::NapkinTaken() {
    napkin_FootStep->SetActive(false);
    napkin->GetComponent<OutlineHighlight>()->SetEnabled(false);
    CutScene2();
}

// The sound is optional and starts at once, while the picture follows after kBeforeCutScene2
// seconds.
void Level3_CutScene1::CutScene2() {
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    StartSequence(CutScene2On());
}

TimedSequence Level3_CutScene1::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    // Switches off the sound that CutScene2 started, just before the scene is shown.
    if (auto* sound = GetComponent<AudioSource>()) sound->SetEnabled(false);
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    Cutscene2->SetActive(true);
    MoveTo(*Enemy, *EnemyTransFormPosition);
    StartSequence(CutScene2off());
}

// Sets out the outlined bottle and opens the room with the stairs before the player is prompted.
// The hands are emptied here, so the napkin is not carried into the bottle part.
TimedSequence Level3_CutScene1::CutScene2off() {
    co_await Wait{Cutscene2Offtime};
    WaterBottle->SetActive(true);
    WaterBottle->GetComponent<OutlineHighlight>()->SetEnabled(true);
    Player->SetActive(true);
    Enemy->SetActive(true);
    Cutscene2->SetActive(false);
    Swap(*ClosedUpperRoomWithStairs, *OpenUpperRoomWithStairs);
    EmptyHands();
    Prompt(2);
}

void Level3_CutScene1::WaterBottleTaken() {
    // The second bottle, after a miss, has no trail or outline of its own to put away.
    if (PlayerInteractions::instance->SecondChanceLvl3) return;
    // Reached for the first bottle only, because the flag is still false until NeighbourMissed
    // sets it.
    water_FootStep->SetActive(false);
    throwWater_FootStep->SetActive(false);
    WaterBottle->GetComponent<OutlineHighlight>()->SetEnabled(false);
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

// The door opens only after kDazed seconds, and before the neighbour is told to feel fear, so the
// way out is there when he starts to run.
TimedSequence Level3_CutScene1::AfterBottleHit() {
    world().log().Write("BeforeBottleHit");
    co_await Wait{kDazed};
    world().log().Write("AfterBottleHit");
    OpenDoorsMain();
    // Needs a NeighbourAi on Enemy, and the lines below need a live instance; neither is checked.
    Enemy->GetComponent<NeighbourAi>()->GotHit = false;
    NeighbourAi& ai = *NeighbourAi::instance;
    ai.runSpeed = 2;
    ai.current_Chase_Distance = 20;
    ai.chase_Distance = 20;
    ai.isEnemyFeelFear = true;
}
