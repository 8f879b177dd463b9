// The item handlers of the interaction ray: what taking each item does, in its order.
#include "events/RunningLevel.h"
#include "player/GameHooks.h"
#include "player/PlayerInteractions.h"
#include "player/ThrowEventCall.h"

using namespace platform;
using levels::Tell;

namespace {
constexpr float kWorldItemLinger = 0.5f;  // seconds the taken item stays, playing its sound
}  // namespace

// An empty hand is only marked as full. A full hand stays marked, and the model HandObject refers
// to is flagged to drop. The call therefore has to come while HandObject still refers to the old
// item, or the new one would be flagged instead.
void PlayerInteractions::HandOver() {
    if (HasObjectInHand) {
        // The old item drops on its model's next active frame.
        if (HandObject) {
            // A held model without this component, such as the napkin, is passed over: nothing is
            // flagged and nothing drops.
            if (auto* thrower = HandObject->GetComponent<ThrowEventCall>()) {
                thrower->isAutoThrow = true;
            }
        }
    } else {
        HasObjectInHand = true;
    }
}

// The sound comes from a source on the world item itself, so that object must outlive the call;
// RemoveFromWorld leaves it half a second. An item without a source is taken silently.
void PlayerInteractions::PlayItemSound(SceneObject& target) {
    if (auto* sound = target.GetComponent<AudioSource>()) sound->Play();
}

// Hides the pick-up button whatever the choice. None returns before the other two are touched, so
// they keep the state the item already in the hand gave them.
void PlayerInteractions::ShowItemButtons(ItemButtons buttons) {
    PickUpButton->SetActive(false);
    if (buttons == ItemButtons::None) return;
    ThrowButton->SetActive(true);
    if (buttons == ItemButtons::ThrowAndFire) FireButton->SetActive(true);
}

// The handlers call this last. Destruction is delayed rather than immediate, so the item stays in
// the scene for 0.5 s after it was taken.
void PlayerInteractions::RemoveFromWorld(SceneObject& target) {
    world().Destroy(target, kWorldItemLinger);
}

// Nothing changes until the item is in reach and the key is pressed. Then the old item is released
// before the new one's sequence starts.
void PlayerInteractions::TakeApple(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(AppleOn());
    // Runs beside the item's own sequence. Only the apple and the cola start it; they report
    // nothing to the level scenario through Tell.
    StartSequence(LevelComp());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeCocaCola(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(CocaColaOn());
    StartSequence(LevelComp());
    RemoveFromWorld(target);
}

// Borrows the torch's pose but leaves IsTorchInHand alone, so holding the powder does not allow a
// battery to be taken.
void PlayerInteractions::TakePowder(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    TorchPoseTrue();
    PickupFrontTrue();
    Tell(&LevelScenario::PowderTaken);
    gamehooks::Prompt2();
    StartSequence(PowderOn());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakePlates(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(PlatesOn());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeTorch(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    Tell(&LevelScenario::TorchTaken);
    // TakeBattery tests this flag; without it a press on a battery does nothing.
    IsTorchInHand = true;
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    TorchPoseTrue();
    PickupFrontTrue();
    StartSequence(TorchOn());
    RemoveFromWorld(target);
}

// Reach and key press are tested apart so that the pick-up button comes up even without the torch.
// There is no hand-over, because the torch has to stay in the hand while the battery is added.
void PlayerInteractions::TakeBattery(SceneObject& target) {
    if (!InReach(target)) return;
    PickUpButton->SetActive(true);
    // Without the torch a battery can be looked at but not taken.
    if (!PickUpKeyDown() || !IsTorchInHand) return;
    // Counted only past the torch check: a press without the torch leaves both the count and the
    // battery in the world as they were.
    batterycount += 1;
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    PickupFrontTrue();
    StartSequence(PickupFrontFalsee());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeFryPan(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    FryPanTrue();
    PickupFrontTrue();
    StartSequence(FryPanOn());
    RemoveFromWorld(target);
}

// The hand-over still happens, so an item held before the medicine drops as usual.
void PlayerInteractions::TakeMedicine(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    // The pick-up button stays and no throw button comes up.
    FryPanTrue();
    PickupFrontTrue();
    Tell(&LevelScenario::MedicineTaken);
    StartSequence(MedicineOn());
    gamehooks::Prompt2();
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeBubbleGun(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::ThrowAndFire);
    GunPoseTrue();
    PickupFrontTrue();
    StartSequence(BubbleGunOn());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeLaserGun(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::ThrowAndFire);
    GunPoseTrue();
    PickupFrontTrue();
    StartSequence(LaserGunOn());
    gamehooks::Prompt2();
    RemoveFromWorld(target);
}

// The level hears of the pump straight after the hand-over, before the sound, buttons and pose.
// The pump fires like the guns but has a pose of its own.
void PlayerInteractions::TakeOilPump(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    Tell(&LevelScenario::OilPumpTaken);
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::ThrowAndFire);
    OilSprayPose();
    PickupFrontTrue();
    StartSequence(OilPumpOn());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeWaterGun(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    Tell(&LevelScenario::WaterGunTaken);
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::ThrowAndFire);
    GunPoseTrue();
    PickupFrontTrue();
    StartSequence(WaterGunOn());
    gamehooks::Prompt3();
    RemoveFromWorld(target);
}

// WhiteKeyOn() is evaluated before TakeStoreKey tests reach and key, and its sequence is discarded
// unstarted when that test fails. Creating a key sequence must therefore have no effect by itself;
// the same holds for the red and green keys.
void PlayerInteractions::TakeWhiteKey(SceneObject& target) {
    TakeStoreKey(target, WhiteKeyOn());
}
void PlayerInteractions::TakeRedKey(SceneObject& target) {
    TakeStoreKey(target, RedKeyOn());
}
void PlayerInteractions::TakeGreenKey(SceneObject& target) {
    TakeStoreKey(target, GreenKeyOn());
}

// Shared by the three keys, which differ only in the sequence passed in. It is taken by value
// because it is used once and then given away.
void PlayerInteractions::TakeStoreKey(SceneObject& target, TimedSequence sequence) {
    if (!InReachAndPressed(target)) return;
    // The keys reach out and start their sequence before the hand-over.
    PickupFrontTrue();
    StartSequence(std::move(sequence));
    // The item marked here is whatever HandObject refers to now, so the old item drops only as
    // long as the sequence just started has not yet replaced it.
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    FryPanTrue();
    RemoveFromWorld(target);
}

// HasObjectInHand is left as it was: a napkin taken with an empty hand does not make the next item
// trigger a drop. This is also the one handler that moves the level hint on.
void PlayerInteractions::TakeNapkin(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    // No hand-over and no sound: the napkin joins whatever is in the hand.
    ShowItemButtons(ItemButtons::None);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(NapkinOn());
    AdvanceLevelHint();
    Tell(&LevelScenario::NapkinTaken);
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeMap(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    Tell(&LevelScenario::MapTaken);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(MapOn());
    gamehooks::Prompt2();
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeWaterBottle(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    Tell(&LevelScenario::WaterBottleTaken);
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(WaterBottleOn());
    gamehooks::Prompt3();
    RemoveFromWorld(target);
}
