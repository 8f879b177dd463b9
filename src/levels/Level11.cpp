#include "levels/Level11.h"

#include "neighbour/CheckPlayerInMagicEura.h"

using platform::TextInput;
using platform::TimedSequence;

void Level11::Describe(platform::ClassBuilder<Level11>& c) {
    c.Op("Check_Password", &Level11::Check_Password);
    c.Op("CutScene2", &Level11::CutScene2);
    c.Op("ShowPasswordPanel", &Level11::ShowPasswordPanel);
    c.Op("HidePasswordPanel", &Level11::HidePasswordPanel);
}

void Level11::Start() {
    StoreRoomInterior->SetActive(false);
    StartSequence(Cutscene1Off());
}

TimedSequence Level11::Cutscene1Off() {
    co_await PlayCutScene(Cutscene1, Cutscene1Offtime, {Player, Playerthings});
    Show({Player, Playerthings, Computer, MagicEuraLight, Enemy});
    Prompt(1);
}

// The zone at the computer: its hint (the note) stays once read, its own text box goes with the
// player, and the password panel comes up there.
void Level11::ZoneEntered(CheckPlayerInMagicEura& zone) {
    PasswordText->SetActive(true);
    zone.CameraLockTextBox->SetActive(true);
    ShowPasswordPanel();
    HintStep(2);
}

void Level11::ZoneLeft(CheckPlayerInMagicEura& zone) {
    zone.CameraLockTextBox->SetActive(false);
    HidePasswordPanel();
}

void Level11::ShowPasswordPanel() {
    OpenPanel(*LevelUnlockInputField);
}

void Level11::HidePasswordPanel() {
    ClosePanel(*LevelUnlockInputField);
}

void Level11::Update() {
    if (!LevelUnlockInputField->activeInHierarchy()) return;
    if (auto* field = LevelUnlockInputField->GetComponentInChildren<TextInput>()) {
        Password = field->text;
    }
}

// The whole text, exactly as the note has it: a change of case or a space too many is refused,
// and the player may put it right and confirm again.
void Level11::Check_Password() {
    if (Password == kPassword) CutScene2();
}

void Level11::CutScene2() {
    ClosePanel(*LevelUnlockInputField);
    Hide({ClosedLowerRoomDoor, ClosedMainDoor, ClosedLeftUpperRoomDoor, ClosedUpperRightRoomDoor,
          ClosedUpperMostRightRoomDoor});
    Enemy->SetActive(false);
    StartSequence(CutScene2On());
}

TimedSequence Level11::CutScene2On() {
    co_await Wait{kBeforeCutScene2};
    Hide({Player, Playerthings});
    Cutscene2->SetActive(true);
    co_await CutScene2off();
}

// The computer takes the password; then every door in the house opens for him to find.
TimedSequence Level11::CutScene2off() {
    co_await Wait{Cutscene2Offtime};
    PasswordText->SetActive(false);
    Cutscene2->SetActive(false);
    Cutscene3->SetActive(true);
    co_await CutScene3off();
}

TimedSequence Level11::CutScene3off() {
    co_await Wait{Cutscene3Offtime};
    Cutscene3->SetActive(false);
    Cutscene4->SetActive(true);
    co_await CutScene4off();
}

TimedSequence Level11::CutScene4off() {
    co_await Wait{Cutscene4Offtime};
    Cutscene4->SetActive(false);
    Cutscene5->SetActive(true);
    co_await CutScene5off();
}

TimedSequence Level11::CutScene5off() {
    co_await Wait{Cutscene5Offtime};
    Cutscene5->SetActive(false);
    Cutscene6->SetActive(true);
    co_await CutScene6off();
}

TimedSequence Level11::CutScene6off() {
    co_await Wait{Cutscene6Offtime};
    Complete();
}
