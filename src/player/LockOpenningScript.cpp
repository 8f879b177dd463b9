#include "player/LockOpenningScript.h"

#include "events/RunningLevel.h"

using namespace platform;

void LockOpenningScript::Describe(ClassBuilder<LockOpenningScript>& c) {
    c.Field("PlayerThinhgs", &LockOpenningScript::PlayerThinhgs);
    c.Field("HandLock", &LockOpenningScript::HandLock);
    c.Field("DoorLock", &LockOpenningScript::DoorLock);
    c.Field("HandAnimator", &LockOpenningScript::HandAnimator);
}

// Every entry counts while the object is active: the level, not the trigger, decides when the
// lock scene is over.
void LockOpenningScript::OnTriggerEnter(SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    HandAnimator->SetBool("UnlockLocker", true);
    // The code-lock levels show their code entry; elsewhere the lock just changes hands.
    levels::Tell(&LevelScenario::LockTriggerEntered);
    PlayerThinhgs->SetActive(false);
    HandLock->SetActive(true);
    DoorLock->SetActive(false);
}
