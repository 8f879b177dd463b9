#include "player/LockOpenningScript.h"

#include "levels/Level12.h"
#include "levels/Level24_CutScene1.h"
#include "player/GameHooks.h"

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
    ShowCodeInput(gamehooks::CurrentLevel());
    PlayerThinhgs->SetActive(false);
    HandLock->SetActive(true);
    DoorLock->SetActive(false);
}

// Only the code-lock levels have a code entry; elsewhere the lock just changes hands.
void LockOpenningScript::ShowCodeInput(int level) {
    ObjectRef input;
    const char* scenario = nullptr;
    switch (level) {
        case 12:
            scenario = "Level12";
            if (Level12::instance) input = Level12::instance->LevelUnlockInputField;
            break;
        case 24:
            scenario = "Level24_CutScene1";
            if (Level24_CutScene1::instance)
                input = Level24_CutScene1::instance->LevelUnlockInputField;
            break;
        default:
            return;
    }
    if (!input) {
        world().log().Write("LockOpenningScript on " + object().name() + ": no " + scenario +
                            ".LevelUnlockInputField to show at level " + std::to_string(level));
        return;
    }
    input->SetActive(true);
}
