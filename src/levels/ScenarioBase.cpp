/*
 * Carries out the steps a level's scenario is told in, and the plain reactions a level gets when
 * it overrides none of them. The cut scene steps are sequences that suspend while the scene plays,
 * so a scenario awaiting one goes on only when it has ended. The others act at once, on the
 * objects handed in or through the published instances of the game manager, prompts, hint panel
 * and player. A level is won through Complete and lost through Fail, whichever reaction or step
 * leads there.
 */
#include "levels/Scenario.h"

#include "flow/GameManager.h"
#include "flow/HintPanelManager.h"
#include "flow/dialoges.h"
#include "neighbour/CheckPlayerInMagicEura.h"
#include "neighbour/DetectEnemy.h"
#include "neighbour/NeighbourAi.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

using platform::ObjectRef;
using platform::TimedSequence;

// The arguments are taken by value because a sequence outlives the call that starts it: its own
// copies last across the wait, where a reference to a caller's temporary would not.
TimedSequence ScenarioBase::PlayCutScene(ObjectRef cutscene, float seconds, Group away, Move move) {
    for (const ObjectRef& o : away) o->SetActive(false);
    cutscene->SetActive(true);
    // Only once he is out of view: his navigation would pull an active neighbour back.
    if (move.who) MoveTo(*move.who, *move.to);
    co_await Wait{seconds};
    cutscene->SetActive(false);
}

TimedSequence ScenarioBase::PlayCutSceneAndReturn(ObjectRef cutscene, float seconds, Group cast,
                                                  Move move) {
    // `cast` is copied into the inner sequence, so it is still whole for the loop below. That loop
    // switches on every object in it, even one that was already off before the cut scene.
    co_await PlayCutScene(cutscene, seconds, cast, move);
    for (const ObjectRef& o : cast) o->SetActive(true);
}

TimedSequence ScenarioBase::PlayLastCutScene(ObjectRef cutscene, float seconds, Group away) {
    for (const ObjectRef& o : away) o->SetActive(false);
    cutscene->SetActive(true);
    co_await Wait{seconds};
    Complete();
}

void ScenarioBase::Show(const Group& objects) {
    for (const ObjectRef& o : objects) o->SetActive(true);
}

void ScenarioBase::Hide(const Group& objects) {
    for (const ObjectRef& o : objects) o->SetActive(false);
}

void ScenarioBase::Prompt(int slot) {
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
        // A slot outside 1 to 4 shows nothing.
        default:
            break;
    }
}

// A room played without the gameplay screen (a test's own) has no view controls to put away.
void ScenarioBase::OpenPanel(platform::SceneObject& panel) {
    panel.SetActive(true);
    if (GameManager* game = GameManager::instance) game->playerControls->SetActive(false);
    world().device().ReleasePointerLock();
}

void ScenarioBase::ClosePanel(platform::SceneObject& panel) {
    // A panel that is already down returns early, so a stray second close cannot switch the
    // controls on while another panel holds them off.
    if (!panel.activeSelf()) return;
    panel.SetActive(false);
    if (GameManager* game = GameManager::instance) game->playerControls->SetActive(true);
}

void ScenarioBase::HintStep(int step) {
    // A level played without the hint panel (a test's own room) has no steps to tell.
    if (HintPanelManager* panel = HintPanelManager::Instance) panel->ShowStep(step);
}

void ScenarioBase::Complete() {
    // The game manager must exist here, unlike in OpenPanel and ClosePanel, which do without one.
    GameManager::instance->LevelComplete();
}

void ScenarioBase::Fail() {
    GameManager::instance->GameOver();
}

void ScenarioBase::EmptyHands() {
    // Empty hands hold no model to put away.
    if (platform::ObjectRef& hand = PlayerInteractions::instance->HandObject)
        hand->SetActive(false);
    SC_FPSController::instance->NoItemPose = true;
}

void ScenarioBase::MoveTo(platform::SceneObject& who, const platform::SceneObject& marker) {
    who.SetPosition(marker.position());
}

void ScenarioBase::Swap(platform::SceneObject& closed, platform::SceneObject& open) {
    closed.SetActive(false);
    open.SetActive(true);
}

void ScenarioBase::SetChaseDistances(platform::SceneObject& neighbour, float metres) {
    NeighbourAi& ai = neighbour.Require<NeighbourAi>();
    ai.chase_Distance = metres;
    ai.current_Chase_Distance = metres;
}

void ScenarioBase::SunDown(platform::SceneObject& sun) {
    constexpr platform::Color kNightAmbient{106 / 255.0f, 106 / 255.0f, 106 / 255.0f, 0};
    sun.Require<platform::Light>().color = platform::Color(0, 0, 0, 1);
    world().ambientColor = kNightAmbient;
}

void ScenarioBase::OnGuardAfterSavePoints(int passed, int after, int& once, int slot,
                                          platform::SceneObject& neighbour, float metres) {
    // With `after` at 2, a count of 0 or 1 leaves here; at 2 the prompt and hint come, `once`
    // drops to 0, and later frames only write the distances.
    if (passed < after) return;
    // `once` is the caller's own variable and has to outlive the frame; if it starts at anything
    // but 1, the prompt and hint never come, though the distances are still set.
    if (once == 1) {
        Prompt(slot);
        HintStep(2);
        once = 0;
    }
    SetChaseDistances(neighbour, metres);
}

void ScenarioBase::TorchTaken() {
    Prompt(2);
}

void ScenarioBase::GoalReached(LevelCompletePlayer& /*goal*/) {
    Complete();
}

void ScenarioBase::ZoneEntered(CheckPlayerInMagicEura& zone) {
    zone.object().SetActive(false);
}

void ScenarioBase::NeighbourMissed(DetectEnemy& by) {
    by.object().SetActive(false);
    Fail();
}
