/*
 * Supplies the plain reactions and shared steps for the level scenarios. Outcomes go to the game
 * manager, prompts to the prompt panels, and the hands to the two player components. These are
 * reached through their published instances, so they must exist before a step runs. No step keeps
 * state of its own.
 */
#include "levels/LevelScenario.h"

#include "flow/GameManager.h"
#include "levels/dialoges.h"
#include "neighbour/CheckPlayerInMagicEura.h"
#include "neighbour/DetectEnemy.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

void LevelScenario::Prompt(int slot) {
    dialoges& prompts = *dialoges::instance;
    switch (slot) {
        case 1:
            prompts.Dialoge1On();
            break;
        case 2:
            prompts.Dialoge2On();
            break;
        case 3:
            prompts.Dialoge3On();
            break;
        case 4:
            prompts.Dialoge4On();
            break;
        default:
            break;
    }
}

// A coroutine that outlives the call that starts it, so both arguments are taken by value. The cut
// scene is hidden before prompt 1 appears, so the two never show together.
platform::TimedSequence LevelScenario::EndOpening(platform::ObjectRef cutscene, float seconds) {
    co_await platform::Wait{seconds};
    cutscene->SetActive(false);
    Prompt(1);
}

void LevelScenario::Complete() {
    GameManager::instance->LevelComplete();
}

void LevelScenario::Fail() {
    GameManager::instance->GameOver();
}

void LevelScenario::EmptyHands() {
    // Empty hands hold no model to put away.
    if (platform::ObjectRef& hand = PlayerInteractions::instance->HandObject)
        hand->SetActive(false);
    SC_FPSController::instance->NoItemPose = true;
}

void LevelScenario::MoveTo(platform::SceneObject& who, const platform::SceneObject& marker) {
    who.SetPosition(marker.position());
}

void LevelScenario::Swap(platform::SceneObject& closed, platform::SceneObject& open) {
    closed.SetActive(false);
    open.SetActive(true);
}

void LevelScenario::TorchTaken() {
    Prompt(2);
}

void LevelScenario::GoalReached(LevelCompletePlayer& /*goal*/) {
    Complete();
}

// Once switched off, the zone reports no further entries unless something switches it on again.
void LevelScenario::ZoneEntered(CheckPlayerInMagicEura& zone) {
    zone.object().SetActive(false);
}

void LevelScenario::NeighbourMissed(DetectEnemy& by) {
    by.object().SetActive(false);
    Fail();
}
