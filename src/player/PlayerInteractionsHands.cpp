// What the hands hold: the pose flags, the reach-forward animation, the sequences that bring an
// item's model into the hand, the throw hand-over and the delayed completion after a drink or
// an apple.
#include "events/RunningLevel.h"
#include "flow/HintPanelManager.h"
#include "player/Firing.h"
#include "player/GameHooks.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"
#include "player/ThrowEventCall.h"

using namespace platform;

namespace {
constexpr float kItemDelay = 1.0f;        // seconds from the pick-up to the model in the hand
constexpr float kKeyDelay = 0.8f;         // the same for the store keys
// Shorter than both delays above, so the reach-forward flag is down again before any model
// appears.
constexpr float kReachForward = 0.3f;     // seconds the reach-forward animation plays
constexpr float kCompletionDelay = 2.0f;  // seconds from the apple or cola to the level's end

// The poses below fill these by position, so reordering the fields would silently change every
// pose.
struct PoseFlags {
    bool noItem, apple, fryPan, gun, torch, oil;
};

// Writes all six flags each time, so no earlier pose can linger beside the new one. The controller
// must already be published, as it is dereferenced unchecked.
void SetPose(const PoseFlags& p) {
    SC_FPSController& c = *SC_FPSController::instance;
    c.NoItemPose = p.noItem;
    c.ApplePose = p.apple;
    c.FryPanPose = p.fryPan;
    c.GunPose = p.gun;
    c.TorchPose = p.torch;
    c.OilSprayPose = p.oil;
}
}  // namespace

void PlayerInteractions::ObjectsPoseTrue() {
    SetPose({false, true, false, false, false, false});
}
void PlayerInteractions::GunPoseTrue() {
    SetPose({false, false, false, true, false, false});
}
void PlayerInteractions::OilSprayPose() {
    SetPose({false, false, false, false, false, true});
}
void PlayerInteractions::FryPanTrue() {
    SetPose({false, false, true, false, false, false});
}
void PlayerInteractions::TorchPoseTrue() {
    SetPose({false, false, false, false, true, false});
}
void PlayerInteractions::AppleIdlePoseFalse() {
    SetPose({true, false, false, false, false, false});
}

// Idle is lowered here, and neither PickupFrontFalse nor the timed version raises it again.
void PlayerInteractions::PickupFrontTrue() {
    PlayerHandsAnimator->SetBool("Idle", false);
    PlayerHandsAnimator->SetBool("PickupFront", true);
}

void PlayerInteractions::PickupFrontFalse() {
    PlayerHandsAnimator->SetBool("PickupFront", false);
}

// The hand sequences start this without awaiting it, so its wait runs alongside theirs instead of
// adding to it: for an apple the reach ends at 0.3 s and the model appears at 1.0 s, not 1.3 s.
TimedSequence PlayerInteractions::PickupFrontFalsee() {
    co_await Wait{kReachForward};
    PlayerHandsAnimator->SetBool("PickupFront", false);
}

// The gun reference must be set and its object must carry a Firing, since both are used unchecked.
void PlayerInteractions::ArmGun(const ObjectRef& gun, bool armed) {
    gun->GetComponent<Firing>()->isGunInHand = armed;
}

void PlayerInteractions::AdvanceLevelHint() {
    // A level whose hint list is shorter than two steps has nothing to advance to.
    if (HintPanelManager* panel = HintPanelManager::Instance) panel->ShowStep(2);
}

// The common second step of every hand sequence.
void PlayerInteractions::ShowModel(const ObjectRef& model, bool throwable) {
    model->SetActive(true);
    // From here on the throws and the doors act on this model; during the delay before it they
    // still see the previous item. A false throwable leaves HandObjectThrow as it was and does not
    // clear it.
    HandObject = model;
    if (throwable) SC_FPSController::instance->HandObjectThrow = true;
}

TimedSequence PlayerInteractions::AppleOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandApple, true);
}

TimedSequence PlayerInteractions::CocaColaOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandCocaCola, true);
}

TimedSequence PlayerInteractions::PlatesOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandPlates, true);
}

TimedSequence PlayerInteractions::MapOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandMap, true);
}

TimedSequence PlayerInteractions::WaterBottleOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandWaterBottle, true);
}

TimedSequence PlayerInteractions::NapkinOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandNapkin, false);
}

TimedSequence PlayerInteractions::TorchOn() {
    AdvanceLevelHint();
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandTorch, true);
}

TimedSequence PlayerInteractions::PowderOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandPowder, true);
}

TimedSequence PlayerInteractions::FryPanOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandFryPan, true);
    // Stays set until ReleaseHandObject clears it on a throw.
    SC_FPSController::instance->isFryPanInHand = true;
}

TimedSequence PlayerInteractions::MedicineOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandMedicine, true);
    SC_FPSController::instance->isFryPanInHand = true;
}

TimedSequence PlayerInteractions::WhiteKeyOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kKeyDelay};
    // Set in the same step that shows the key, so the key door accepts it from the moment it is
    // visible.
    IsWhiteKeyinHand = true;
    ShowModel(HandStoreKeyWhite, true);
    levels::Tell(&LevelScenario::WhiteKeyInHand);
}

TimedSequence PlayerInteractions::RedKeyOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kKeyDelay};
    // Taking another store key cancels the white one: after white and then red, UseDoorWithKey
    // takes its wrong-key branch.
    IsWhiteKeyinHand = false;
    ShowModel(HandStoreKeyRed, true);
}

TimedSequence PlayerInteractions::GreenKeyOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kKeyDelay};
    IsWhiteKeyinHand = false;
    ShowModel(HandStoreKeyGreen, true);
}

TimedSequence PlayerInteractions::BubbleGunOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandBubbleGun, true);
    // Armed only once the model is up, so holding the fire button during the one-second reach
    // neither fires nor sounds the gun.
    ArmGun(HandBubbleGun, true);
}

TimedSequence PlayerInteractions::LaserGunOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandLaserGun, true);
    ArmGun(HandLaserGun, true);
}

TimedSequence PlayerInteractions::WaterGunOn() {
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandWaterGun, true);
    ArmGun(HandWaterGun, true);
}

TimedSequence PlayerInteractions::OilPumpOn() {
    AdvanceLevelHint();
    StartSequence(PickupFrontFalsee());
    co_await Wait{kItemDelay};
    ShowModel(HandOilPump, true);
}

TimedSequence PlayerInteractions::LevelComp() {
    co_await Wait{kCompletionDelay};
    // The trait is read after the wait, so the level current two seconds later decides, not the
    // one at the pick-up.
    if (levels::CurrentTraits().endsWithAppleOrCola) gamehooks::CompleteLevel();
}

// Also resets the pose and clears HasObjectInHand, so a second call does nothing until that flag
// is set again. ThrowObjects leaves both as they are.
void PlayerInteractions::ThrowObject() {
    if (!HasObjectInHand) return;
    AppleIdlePoseFalse();
    ReleaseHandObject();
    HasObjectInHand = false;
}

void PlayerInteractions::ThrowObjects() {
    if (!HasObjectInHand) return;
    ReleaseHandObject();
}

// Both guns are disarmed whatever is held, which does no harm to one that was not armed.
// HandBubbleGun and HandLaserGun must therefore be set even when the thrown item is an apple.
void PlayerInteractions::ReleaseHandObject() {
    if (HandObject) HandObject->SetActive(false);
    ArmGun(HandBubbleGun, false);
    ArmGun(HandLaserGun, false);
    SC_FPSController::instance->isFryPanInHand = false;
    // Hiding the model does not empty HandObject, so the thrower on the item just released can
    // still be reached here.
    if (HandObject) {
        if (auto* thrower = HandObject->GetComponent<ThrowEventCall>()) {
            thrower->isSimpleThrow = false;
        }
    }
}
