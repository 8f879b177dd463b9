#include "levels/LevelScenario.h"

#include "flow/GameManager.h"
#include "levels/dialoges.h"
#include "neighbour/CheckPlayerInMagicEura.h"

void LevelScenario::TorchTaken() {
    dialoges::instance->Dialoge2On();
}

void LevelScenario::GoalReached(LevelCompletePlayer& /*goal*/) {
    GameManager::instance->LevelComplete();
}

void LevelScenario::ZoneEntered(CheckPlayerInMagicEura& zone) {
    zone.object().SetActive(false);
}
