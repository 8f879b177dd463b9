/*
 * Runs a level built around a letter lock. The opening sequence hands over to the player, the lock
 * trigger brings up the entry panel, and while that is up each frame feeds its text to the lock.
 * OpenLock then starts a delayed sequence that opens the kitchen door and darkens the house.
 */
#include "levels/Level12.h"

#include "levels/LetterLock.h"

using platform::TextInput;
using platform::TimedSequence;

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
    // Undoes the swap made in Start, so play begins with the kitchen door shut.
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
    // With no text field found, Password keeps its last value and is still dialled below.
    if (auto* field = LevelUnlockInputField->GetComponentInChildren<TextInput>())
        Password = field->text;
    PasswordComplete->SetActive(true);
    letter_lock::Dial(Password, {&letter1, &letter2, &letter3, &letter4, &letter5},
                      {*HandAnimator,
                       *LockAnimator,
                       {&Password_1, &Password_2, &Password_3, &Password_4, &Password_5},
                       *LevelUnlockInputFieldEnter});
}

void Level12::OpenLock() {
    letter_lock::Open({*HandAnimator, *LockAnimator, *LockOpenningObject, *PlayerThinhgs, *Enemy,
                       *LevelUnlockInputFieldEnter});
    StartSequence(offHandObjects());
}

// The door swings open on a dark house: the lights went out as the lock came off.
TimedSequence Level12::offHandObjects() {
    co_await Wait{kUntilTheDoorOpens};
    Swap(*KitchenClosedRoomDoor, *KitchenOpenRoomDoor2);
    ClosePanel(*LevelUnlockInputField);
    letter_lock::PutAway();
    // This holds only with the panel closed first: while it is active, Update shows
    // PasswordComplete again every frame.
    PasswordComplete->SetActive(false);
    SunDown(*DirectionalLight);
    Prompt(2);
    HintStep(2);
}

void Level12::TorchTaken() {
    // Torch or batteries, whichever comes first, brings up the aura; only the batteries move the
    // prompt and hint on.
    LevelCompleteMagicEura->SetActive(true);
}

void Level12::BatteriesCollected() {
    LevelCompleteMagicEura->SetActive(true);
    Prompt(3);
    HintStep(3);
}
