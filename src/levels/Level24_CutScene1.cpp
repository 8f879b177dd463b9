#include "levels/Level24_CutScene1.h"

#include "levels/LetterLock.h"

using platform::TextInput;
using platform::TimedSequence;

void Level24_CutScene1::Describe(platform::ClassBuilder<Level24_CutScene1>& c) {
    c.Op("OpenLock", &Level24_CutScene1::OpenLock);
}

void Level24_CutScene1::Start() {
    Swap(*KitchenClosedRoomDoor, *KitchenOpenRoomDoor2);
    Hide({Locker, FryPan});
    StartSequence(Cutscene1Off());
}

// He shuts his kitchen and goes up to his bed; the player comes in with empty hands, and the
// neighbour stays away until the lock is open.
TimedSequence Level24_CutScene1::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings, Enemy});
    Player->SetActive(true);
    Swap(*KitchenOpenRoomDoor2, *KitchenClosedRoomDoor);
    Show({Locker, FryPan});
    Prompt(1);
}

void Level24_CutScene1::LockTriggerEntered() {
    OpenPanel(*LevelUnlockInputField);
}

void Level24_CutScene1::Update() {
    if (!LevelUnlockInputField->activeInHierarchy()) return;
    if (auto* field = LevelUnlockInputField->GetComponentInChildren<TextInput>())
        Password = field->text;
    PasswordComplete->SetActive(true);
    letter_lock::Dial(Password, {&letter1, &letter2, &letter3, &letter4, &letter5},
                      {*HandAnimator,
                       *LockAnimator,
                       {&Password_1, &Password_2, &Password_3, &Password_4, &Password_5},
                       *LevelUnlockInputFieldEnter});
}

void Level24_CutScene1::OpenLock() {
    letter_lock::Open({*HandAnimator, *LockAnimator, *LockOpenningObject, *PlayerThinhgs, *Enemy,
                       *LevelUnlockInputFieldEnter});
    StartSequence(offHandObjects());
}

// The kitchen door swings open on a dark house: the lights went out as the lock came off.
TimedSequence Level24_CutScene1::offHandObjects() {
    co_await Wait{kUntilTheDoorOpens};
    Swap(*KitchenClosedRoomDoor, *KitchenOpenRoomDoor2);
    ClosePanel(*LevelUnlockInputField);
    letter_lock::PutAway();
    SunDown(*DirectionalLight);
    PasswordComplete->SetActive(false);
    Prompt(2);
    HintStep(2);
}

void Level24_CutScene1::TorchTaken() {
    LevelCompleteMagicEura->SetActive(true);
    HintStep(3);
}

void Level24_CutScene1::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    Prompt(3);
    HintStep(3);
}
