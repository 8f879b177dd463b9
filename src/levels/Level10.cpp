#include "levels/Level10.h"
#include "player/PlayerInteractions.h"

void Level10::Describe(platform::ClassBuilder<Level10>& c) {
    c.Field("Player", &Level10::Player);
    c.Field("Playerthings", &Level10::Playerthings);
    c.Field("Enemy", &Level10::Enemy);
    c.Field("Cutscene1", &Level10::Cutscene1);
    c.Field("Kids", &Level10::Kids);
    c.Field("Cutscene1Offtime", &Level10::Cutscene1Offtime);
    c.Op("CutScene2", &Level10::CutScene2);
}

void Level10::StoreRoomDoorOpened() {
    PlayerInteractions& hands = *PlayerInteractions::instance;
    if (!hands.IsLevel10DoorClosed) return;
    Kids->SetActive(true);
    hands.IsLevel10DoorClosed = false;
}

void Level10::GoalReached(LevelCompletePlayer& /*goal*/) {
    CutScene2();
}
