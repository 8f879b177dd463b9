/*
 * Runs the level as three chains of timed sequences: the opening, the second cut scene and the
 * earthquake. The second cut scene moves the neighbour to his marker and leaves the bottle out; a
 * hit on him then opens the main door, flags him as frightened and starts the quake. Camera shake
 * and QuakeProps are switched on together and go off together.
 */
#include "levels/Level7_CutScene1.h"

#include "levels/QuakeProps.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"

using platform::CameraShake;
using platform::TimedSequence;

void Level7_CutScene1::Describe(platform::ClassBuilder<Level7_CutScene1>& c) {
    c.Op("Dialog1Close", &Level7_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level7_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level7_CutScene1::OpenDoorsMain);
}

void Level7_CutScene1::Start() {
    Hide({Player, Playerthings, Enemy});
    StartSequence(Cutscene1Off());
    // This room stands open until the second cut scene swaps the pair back.
    Swap(*ClosedUpperMostRightRoomDoor, *OpenUpperMostRightRoomDoor);
}

TimedSequence Level7_CutScene1::Cutscene1Off() {
    // The list is empty because Start has already hidden the player, his things and the neighbour.
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {});
    Prompt(1);
}

void Level7_CutScene1::Dialog1Close() {
    Show({Player, Enemy});
}

void Level7_CutScene1::CutScene2() {
    world().log().Write("Cutscene 2");
    StartSequence(CutScene2On());
}

TimedSequence Level7_CutScene1::CutScene2On() {
    world().log().Write("Cutscene 2On");
    co_await Wait{kBeforeCutScene2};
    Hide({Player, Playerthings, Enemy});
    Cutscene2->SetActive(true);
    // He is moved while hidden, so the jump goes unseen and he is at the marker when shown again.
    MoveTo(*Enemy, *EnemyTransFormPosition);
    co_await CutScene2off();
}

// He comes out of the junk room to stand guard by the front door, and leaves a bottle behind.
TimedSequence Level7_CutScene1::CutScene2off() {
    world().log().Write("Cutscene 2Off");
    co_await Wait{Cutscene2Offtime};
    Show({Player, Enemy});
    Cutscene2->SetActive(false);
    Bottle->SetActive(true);
    // Swap hides its first argument and shows its second, so with the open door first this closes
    // the room.
    Swap(*OpenUpperMostRightRoomDoor, *ClosedUpperMostRightRoomDoor);
    LevelCompleteMagicEura->SetActive(true);
    Prompt(2);
    HintStep(2);
}

void Level7_CutScene1::OpenDoorsMain() {
    world().log().Write("OpenDoorsMain");
    Swap(*ClosedMainDoor, *OpenMainDoor);
    GotoFealFearPointEnemy->SetActive(true);
    StartSequence(EarthQuakeEffect());
}

// The bottle finds him: frightened, he makes for his way out, and the main door opens.
void Level7_CutScene1::NeighbourHit(DetectEnemy& by, platform::SceneObject& neighbour) {
    by.HitOnce();
    by.Scare(neighbour);
    OpenDoorsMain();
    NeighbourAi::instance->isEnemyFeelFear = true;
    HintStep(3);
}

TimedSequence Level7_CutScene1::EarthQuakeEffect() {
    // With a delay of 1 second and a length of 10, the shaking lasts from about 1 to 11 seconds
    // after the door opens.
    co_await Wait{kQuakeDelay};
    auto& shake = MainCamera->Require<CameraShake>();
    // The values are set before the component is enabled, so the shake starts with them.
    shake.magnitude = kQuakeMagnitude;
    shake.roughness = kQuakeRoughness;
    shake.fadeInTime = kQuakeFadeIn;
    shake.SetEnabled(true);
    Require<platform::AudioSource>().Play();
    // What rattles in the house shakes with it, whether the view does or not.
    Require<QuakeProps>().SetEnabled(true);
    co_await EarthQuakeEffectOff();
}

TimedSequence Level7_CutScene1::EarthQuakeEffectOff() {
    co_await Wait{kQuakeLength};
    MainCamera->Require<CameraShake>().SetEnabled(false);
    Require<QuakeProps>().SetEnabled(false);
}
