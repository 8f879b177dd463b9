#pragma once

#include <string>

#include "levels/Scenario.h"

// Level 24: the letter lock of level 12 on the kitchen door. Dial its code a letter at a time and
// open it; three seconds later the door opens and the house goes dark, and the torch and its
// batteries inside light the way to the completion aura. The player comes in empty-handed: his
// hands are back only as the lock comes off.
class Level24_CutScene1 : public Scenario<Level24_CutScene1> {
  public:
    static constexpr const char* kClassName = "Level24_CutScene1";
    static void Describe(platform::ClassBuilder<Level24_CutScene1>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, Cutscene1);
    FIELD(platform::Ref<platform::Animator>, HandAnimator);  // the hand at the lock
    FIELD(platform::Ref<platform::Animator>, LockAnimator);  // the letter lock
    FIELD(float, Cutscene1Offtime, 3);                       // seconds
    FIELD(ObjectRef, KitchenOpenRoomDoor2);
    FIELD(ObjectRef, KitchenClosedRoomDoor);
    FIELD(ObjectRef, LevelUnlockInputField);       // the code panel, shown by the lock trigger
    FIELD(ObjectRef, LevelUnlockInputFieldEnter);  // its confirm button, once the code is whole
    FIELD(ObjectRef, LevelCompleteMagicEura);
    FIELD(ObjectRef, DirectionalLight);
    FIELD(ObjectRef, Locker);
    FIELD(ObjectRef, FryPan);
    FIELD(ObjectRef, PlayerThinhgs);  // the player's hands, as the lock trigger hides them

  private:
    FIELD(std::string, Password);  // the text last read from the entry field

  public:
    FIELD(ObjectRef, PasswordComplete);  // shown while the panel is up
    FIELD(ObjectRef, Password_1);
    FIELD(ObjectRef, Password_2);
    FIELD(ObjectRef, Password_3);
    FIELD(ObjectRef, Password_4);
    FIELD(ObjectRef, Password_5);
    FIELD(ObjectRef, LockOpenningObject);  // the lock trigger's set-up

    void Start() override;
    void Update();
    void OpenLock();

    // What this level does differently.
    void LockTriggerEntered() override;
    void TorchTaken() override;
    void BatteriesCollected() override;

  private:
    static constexpr float kUntilTheDoorOpens = 3;  // seconds after the lock

    // One flag a letter: the one at 1 is the letter the lock waits for (none once all are in).
    FIELD(int, letter1, 1);
    FIELD(int, letter2);
    FIELD(int, letter3);
    FIELD(int, letter4);
    FIELD(int, letter5);

    TimedSequence Cutscene1Off();
    TimedSequence offHandObjects();
};
