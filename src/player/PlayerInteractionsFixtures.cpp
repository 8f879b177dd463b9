// The fixtures the interaction ray can use: the key door, ordinary doors, the store-room and
// lower doors, the light switch, the fire alarm and drawers.
#include "events/RunningLevel.h"
#include "flow/HintsManager.h"
#include "player/GameHooks.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

using namespace platform;
using levels::Tell;

namespace {
constexpr float kPromptAfterKeyDoor = 0.7f;  // seconds

void PlaySound(SceneObject& fixture) {
    if (auto* sound = fixture.GetComponent<AudioSource>()) sound->Play();
}

// Raises the parameter and never lowers it. A fixture without an Animator is passed over, and the
// rest of its handler still runs.
void SetAnimatorBool(SceneObject& fixture, const char* parameter) {
    if (auto* animator = fixture.GetComponent<Animator>()) animator->SetBool(parameter, true);
}
}  // namespace

void PlayerInteractions::OpenAnimatedDoor(SceneObject& door) {
    PlaySound(door);
    SetAnimatorBool(door, "OpenDoor");
}

// Three outcomes: the white key opens the door, another item is refused, and an empty HandObject
// asks for a key. HandObject is tested as a reference, not by whether its model is visible.
void PlayerInteractions::UseDoorWithKey(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    SC_FPSController& hands = *SC_FPSController::instance;
    // WhiteKeyOn sets this flag only when its delay ends, so a press while the hand is still
    // reaching does not count as having the key.
    if (IsWhiteKeyinHand) {
        world().log().Write("Level 1 right key");
        if (auto* outline = target.GetComponent<OutlineHighlight>()) outline->SetEnabled(false);
        if (HandObject) HandObject->SetActive(false);
        hands.NoItemPose = true;
        PickUpButton->SetActive(false);
        ThrowButton->SetActive(true);
        OpenAnimatedDoor(target);
        // The door starts opening at once; only the prompt waits, in a sequence of its own.
        StartSequence(WaitForOpenDoor());
    } else if (HandObject) {
        // The wrong item is used up: it is neither dropped nor counted as thrown.
        world().log().Write("Wrong Key");
        HandObject->SetActive(false);
        hands.NoItemPose = true;
        PickUpButton->SetActive(false);
        ThrowButton->SetActive(false);
        HintsManager::Instance->WrongKeyMsg->SetActive(true);
    } else {
        HintsManager::Instance->PickKeyMsg->SetActive(true);
    }
}

void PlayerInteractions::UseSwitch(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    PickUpButton->SetActive(false);
    ThrowButton->SetActive(true);
    if (TVSound) TVSound->Stop();
    Tell(&LevelScenario::SwitchPressed);
    gamehooks::Prompt2();
    SetAnimatorBool(target, "SwitchOff");
}

// The two level traits are tested separately, and each can hide the item. With
// keepsItemAtSimpleDoor true but keepsPoseAtSimpleDoor false, the first test leaves the item and
// buttons alone, then the second hides the item all the same. It stays visible only when both are
// true.
void PlayerInteractions::UseSimpleDoor(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    const levels::LevelTraits& level = levels::CurrentTraits();
    if (HandObject) {
        world().log().Write(std::to_string(levels::CurrentLevel()));
        if (!level.keepsItemAtSimpleDoor) {
            HandObject->SetActive(false);
            PickUpButton->SetActive(false);
            ThrowButton->SetActive(true);
        }
    }
    OpenAnimatedDoor(target);
    if (!level.keepsPoseAtSimpleDoor) {
        if (HandObject) HandObject->SetActive(false);
        SC_FPSController::instance->NoItemPose = true;
    }
    // Told last, so whatever the level changes in answer is not overwritten by the steps above.
    Tell(&LevelScenario::SimpleDoorOpened);
}

// Needs neither reach nor the key. Update hides the button on every ray hit before dispatching, so
// it has to be shown again on each frame that hits a drawer. The drawer is remembered for
// DrawlBtnFunc, which does the opening and closing.
void PlayerInteractions::LookAtDrawl(SceneObject& target) {
    DrawlBtn->SetActive(true);
    DrawlObj = target;
}

void PlayerInteractions::UseStoreRoomDoor(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    SC_FPSController::instance->NoItemPose = true;
    OpenAnimatedDoor(target);
    Tell(&LevelScenario::StoreRoomDoorOpened);
}

void PlayerInteractions::UseLowerDoor(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    SC_FPSController::instance->NoItemPose = true;
    OpenAnimatedDoor(target);
    Tell(&LevelScenario::LowerDoorOpened);
}

void PlayerInteractions::UseFireAlaram(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    PlaySound(target);
    // Works once: from now on the ray sees an untagged object.
    target.SetTag("Untagged");
    Tell(&LevelScenario::FireAlarmPressed);
}

TimedSequence PlayerInteractions::WaitForOpenDoor() {
    co_await Wait{kPromptAfterKeyDoor};
    gamehooks::Prompt2();
}
