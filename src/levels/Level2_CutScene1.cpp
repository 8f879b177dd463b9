#include "levels/Level2_CutScene1.h"
#include "neighbour/NeighbourAi.h"
#include "player/PlayerInteractions.h"

void Level2_CutScene1::Describe(platform::ClassBuilder<Level2_CutScene1>& c) {
    c.Field("Player", &Level2_CutScene1::Player);
    c.Field("Playerthings", &Level2_CutScene1::Playerthings);
    c.Field("Enemy", &Level2_CutScene1::Enemy);
    c.Field("Cutscene1", &Level2_CutScene1::Cutscene1);
    c.Field("waterGun_FootStep", &Level2_CutScene1::waterGun_FootStep);
    c.Field("waterGun", &Level2_CutScene1::waterGun);
    c.Field("GotoFealFearPointEnemy", &Level2_CutScene1::GotoFealFearPointEnemy);
    c.Field("Cutscene1Offtime", &Level2_CutScene1::Cutscene1Offtime);
    c.Op("Dialog1Close", &Level2_CutScene1::Dialog1Close);
    c.Op("CutScene2", &Level2_CutScene1::CutScene2);
    c.Op("OpenDoorsMain", &Level2_CutScene1::OpenDoorsMain);
}

void Level2_CutScene1::WaterGunTaken() {
    waterGun_FootStep->SetActive(false);
    waterGun->GetComponent<platform::OutlineHighlight>()->SetEnabled(false);
}

void Level2_CutScene1::SimpleDoorOpened() {
    PlayerInteractions& hands = *PlayerInteractions::instance;
    if (!hands.IsLevel7DoorClosed) return;
    world().log().Write("Level2 Implement");
    if (NeighbourAi* neighbour = NeighbourAi::instance) {
        neighbour->current_Chase_Distance = kChaseAfterDoor;
        neighbour->chase_Distance = kChaseAfterDoor;
    }
    StartSequence(CutScene2AfterDoor());
    hands.IsLevel7DoorClosed = false;
}

platform::TimedSequence Level2_CutScene1::CutScene2AfterDoor() {
    co_await platform::Wait{kCutScene2AfterDoor};
    CutScene2();
}
