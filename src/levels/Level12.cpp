#include "levels/Level12.h"

#include "player/LockOpenningScript.h"

using platform::Color;
using platform::TextInput;
using platform::TimedSequence;

namespace {
// With the sun gone the house is lit only by what the sky leaves.
constexpr Color kNightAmbient{106 / 255.0f, 106 / 255.0f, 106 / 255.0f, 0};
}  // namespace

void Level12::Describe(platform::ClassBuilder<Level12>& c) {
    c.Op("OpenLock", &Level12::OpenLock);
}

void Level12::Start() {
    Hide({Player, Playerthings, Enemy});
    Cutscene1->SetActive(true);
    Swap(*KitchenClosedRoomDoor, *KitchenOpenRoomDoor2);
    Hide({Locker, Fruits});
    StartSequence(Cutscene1Off());
}

// The neighbour stays away until the lock is open.
TimedSequence Level12::Cutscene1Off() {
    co_await Wait{Cutscene1Offtime};
    Show({Player, Playerthings});
    Swap(*KitchenOpenRoomDoor2, *KitchenClosedRoomDoor);
    Cutscene1->SetActive(false);
    Show({Locker, Fruits});
    Prompt(1);
}

void Level12::LockTriggerEntered() {
    OpenPanel(*LevelUnlockInputField);
}

void Level12::Update() {
    if (!LevelUnlockInputField->activeInHierarchy()) return;
    if (auto* field = LevelUnlockInputField->GetComponentInChildren<TextInput>())
        Password = field->text;
    PasswordComplete->SetActive(true);
    // Only the stage the lock waits for, and only when the text is exactly the code so far:
    // the whole code typed at once matches no stage, and no letter is taken back.
    int* flags[kLetters] = {&letter1, &letter2, &letter3, &letter4, &letter5};
    for (int stage = 1; stage <= kLetters; ++stage) {
        if (*flags[stage - 1] != 1) continue;
        if (Password == std::string(kCode, static_cast<size_t>(stage))) Accept(stage);
        return;
    }
}

void Level12::Accept(int stage) {
    const std::string letter(1, kCode[stage - 1]);
    if (stage == 1) HandAnimator->SetBool("UnlockLocker", false);
    HandAnimator->SetBool(letter, true);
    LockAnimator->SetBool(letter, true);
    int* flags[kLetters] = {&letter1, &letter2, &letter3, &letter4, &letter5};
    ObjectRef* markers[kLetters] = {&Password_1, &Password_2, &Password_3, &Password_4,
                                    &Password_5};
    *flags[stage - 1] = 0;
    if (stage < kLetters) {
        *flags[stage] = 1;
        (*markers[stage])->SetActive(true);
    } else {
        LevelUnlockInputFieldEnter->SetActive(true);
    }
}

void Level12::OpenLock() {
    HandAnimator->SetBool("OpenLock", true);
    LockAnimator->SetBool("OpenLock", true);
    LockOpenningScript::instance->SetEnabled(false);
    LockOpenningObject->SetActive(false);
    PlayerThinhgs->SetActive(true);
    Enemy->SetActive(true);
    // Open is open: a second press would open it again and tell the story twice.
    LevelUnlockInputFieldEnter->SetActive(false);
    StartSequence(offHandObjects());
}

// The door swings open on a dark house: the lights went out as the lock came off.
TimedSequence Level12::offHandObjects() {
    co_await Wait{kUntilTheDoorOpens};
    Swap(*KitchenClosedRoomDoor, *KitchenOpenRoomDoor2);
    ClosePanel(*LevelUnlockInputField);
    LockOpenningScript& lock = *LockOpenningScript::instance;
    Hide({lock.HandLock, lock.DoorLock});
    lock.SetEnabled(false);
    PasswordComplete->SetActive(false);
    DirectionalLight->Require<platform::Light>().color = Color(0, 0, 0, 1);
    world().ambientColor = kNightAmbient;
    Prompt(2);
    HintStep(2);
}

void Level12::TorchTaken() {
    LevelCompleteMagicEura->SetActive(true);
}

void Level12::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    Prompt(3);
    HintStep(3);
}
