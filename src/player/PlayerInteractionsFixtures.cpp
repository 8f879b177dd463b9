// The fixtures the interaction ray can use: the key door, ordinary doors, the store-room and
// lower doors, the light switch, the fire alarm and drawers.
#include "flow/HintsManager.h"
#include "levels/Level10.h"
#include "levels/Level17.h"
#include "levels/Level1_Cutscene1.h"
#include "levels/Level23.h"
#include "levels/Level2_CutScene1.h"
#include "neighbour/NeighbourAi.h"
#include "player/GameHooks.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

using namespace platform;
using gamehooks::ScenarioAt;

namespace {
constexpr float kPromptAfterKeyDoor = 0.7f;   // seconds
constexpr float kLevel2CutSceneDelay = 1.5f;  // seconds
constexpr float kLevel2ChaseDistance = 2;     // metres

void PlaySound(SceneObject& fixture) {
    if (auto* sound = fixture.GetComponent<AudioSource>()) sound->Play();
}

void SetAnimatorBool(SceneObject& fixture, const char* parameter) {
    if (auto* animator = fixture.GetComponent<Animator>()) animator->SetBool(parameter, true);
}

// The levels in which an ordinary door leaves the item's pose on the hands.
bool KeepsPoseAtSimpleDoor(int level) {
    switch (level) {
        case 2:
        case 4:
        case 5:
        case 7:
        case 12:
        case 13:
        case 20:
        case 24:
            return true;
        default:
            return false;
    }
}
}  // namespace

void PlayerInteractions::OpenAnimatedDoor(SceneObject& door) {
    PlaySound(door);
    SetAnimatorBool(door, "OpenDoor");
}

void PlayerInteractions::UseDoorWithKey(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    SC_FPSController& hands = *SC_FPSController::instance;
    if (IsWhiteKeyinHand) {
        world().log().Write("Level 1 right key");
        if (auto* outline = target.GetComponent<OutlineHighlight>()) outline->SetEnabled(false);
        if (HandObject) HandObject->SetActive(false);
        hands.NoItemPose = true;
        PickUpButton->SetActive(false);
        ThrowButton->SetActive(true);
        OpenAnimatedDoor(target);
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
    if (auto* l17 = ScenarioAt<Level17>(17)) l17->FryPan->SetActive(true);
    gamehooks::Prompt2();
    SetAnimatorBool(target, "SwitchOff");
}

void PlayerInteractions::UseSimpleDoor(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    if (HandObject) {
        int running = gamehooks::RunningLevel();
        world().log().Write(std::to_string(running));
        if (running != 7 && running != 2) {
            HandObject->SetActive(false);
            PickUpButton->SetActive(false);
            ThrowButton->SetActive(true);
        }
    }
    OpenAnimatedDoor(target);
    int level = gamehooks::CurrentLevel();
    if (!KeepsPoseAtSimpleDoor(level)) {
        if (HandObject) HandObject->SetActive(false);
        SC_FPSController::instance->NoItemPose = true;
    }
    if (level == 2 && IsLevel7DoorClosed) {
        world().log().Write("Level2 Implement");
        if (NeighbourAi* neighbour = NeighbourAi::instance) {
            neighbour->current_Chase_Distance = kLevel2ChaseDistance;
            neighbour->chase_Distance = kLevel2ChaseDistance;
        }
        StartSequence(OpentoClosedDoor());
        IsLevel7DoorClosed = false;
    }
}

void PlayerInteractions::LookAtDrawl(SceneObject& target) {
    DrawlBtn->SetActive(true);
    DrawlObj = target;
}

void PlayerInteractions::UseStoreRoomDoor(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    SC_FPSController::instance->NoItemPose = true;
    OpenAnimatedDoor(target);
    if (IsLevel10DoorClosed) {
        if (auto* l10 = ScenarioAt<Level10>(10)) {
            l10->Kids->SetActive(true);
            IsLevel10DoorClosed = false;
        }
    }
}

void PlayerInteractions::UseLowerDoor(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    SC_FPSController::instance->NoItemPose = true;
    OpenAnimatedDoor(target);
    if (auto* l23 = ScenarioAt<Level23>(23)) {
        l23->OffMeshLink->SetActive(true);
        l23->MagicEura->SetActive(true);
    }
}

void PlayerInteractions::UseFireAlaram(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    PlaySound(target);
    // Works once: from now on the ray sees an untagged object.
    target.SetTag("Untagged");
    if (auto* l1 = ScenarioAt<Level1_Cutscene1>(1)) {
        l1->fireAlarm_FootStep->SetActive(false);
        l1->CutScene2On();
    } else if (auto* l23 = ScenarioAt<Level23>(23)) {
        l23->CutScene2();
    }
}

TimedSequence PlayerInteractions::WaitForOpenDoor() {
    co_await Wait{kPromptAfterKeyDoor};
    gamehooks::Prompt2();
}

TimedSequence PlayerInteractions::OpentoClosedDoor() {
    co_await Wait{kLevel2CutSceneDelay};
    if (auto* l2 = Level2_CutScene1::instance) l2->CutScene2();
}
