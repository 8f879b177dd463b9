#pragma once

#include <string>

#include "levels/Scenario.h"

// Level 11: reach the neighbour's computer, read the password on the note by it, and type it in;
// every door of the house opens and five cut scenes end the level.
class Level11 : public Scenario<Level11> {
  public:
    static constexpr const char* kClassName = "Level11";
    static void Describe(platform::ClassBuilder<Level11>& c);

    FIELD(ObjectRef, Player);
    FIELD(ObjectRef, Playerthings);
    FIELD(ObjectRef, Enemy);
    FIELD(ObjectRef, StoreRoomInterior);  // hidden for the whole level
    FIELD(ObjectRef, Cutscene1);
    FIELD(float, Cutscene1Offtime, 3);  // seconds
    FIELD(ObjectRef, ClosedLowerRoomDoor);
    FIELD(ObjectRef, ClosedMainDoor);
    FIELD(ObjectRef, ClosedLeftUpperRoomDoor);
    FIELD(ObjectRef, ClosedUpperRightRoomDoor);
    FIELD(ObjectRef, ClosedUpperMostRightRoomDoor);
    FIELD(ObjectRef, Cutscene2);
    FIELD(ObjectRef, Cutscene3);
    FIELD(ObjectRef, Cutscene4);
    FIELD(ObjectRef, Cutscene5);
    FIELD(ObjectRef, Cutscene6);
    FIELD(float, Cutscene2Offtime, 3);  // seconds
    FIELD(float, Cutscene3Offtime, 3);  // seconds
    FIELD(float, Cutscene4Offtime, 3);  // seconds
    FIELD(float, Cutscene5Offtime, 3);  // seconds
    FIELD(float, Cutscene6Offtime, 3);  // seconds
    FIELD(ObjectRef, Computer);
    FIELD(ObjectRef, MagicEuraLight);  // the aura at the computer, with the computer zone
    FIELD(ObjectRef, LevelUnlockInputField);
    FIELD(ObjectRef, PasswordText);

    void Start() override;
    void Update();
    void Check_Password();
    void CutScene2();
    // The computer's password panel comes up over the view, and goes.
    void ShowPasswordPanel();
    void HidePasswordPanel();

    // What this level does differently.
    void ZoneEntered(CheckPlayerInMagicEura& zone) override;
    void ZoneLeft(CheckPlayerInMagicEura& zone) override;

    // What the computer takes, letter for letter (the note by it shows the same).
    static constexpr const char* kPassword = "Brisk 352 Wanderer";

  private:
    static constexpr float kBeforeCutScene2 = 1.5f;  // seconds

    FIELD(std::string, Password);  // the text last read from the entry field

    TimedSequence Cutscene1Off();
    TimedSequence CutScene2On();
    TimedSequence CutScene2off();
    TimedSequence CutScene3off();
    TimedSequence CutScene4off();
    TimedSequence CutScene5off();
    TimedSequence CutScene6off();
};
