#include "player/PlayerInteractions.h"

#include <cmath>

#include "events/RunningLevel.h"
#include "player/Door.h"
#include "player/GameHooks.h"

using namespace platform;

namespace {
// One row of the table in Dispatch: a tag and the member function that handles an object carrying
// it. Handlers share one signature so that a single call through the pointer serves them all.
struct TagHandler {
    NameId tag;
    void (PlayerInteractions::*handler)(SceneObject&);
};
}  // namespace

// Binds string names to members. The private flags and the battery count are bound too, while hit
// and camera_ are not. The strings are independent of the C++ names, so renaming a member does not
// rename its entry.
void PlayerInteractions::Describe(ClassBuilder<PlayerInteractions>& c) {
    c.Field("Raycastrange", &PlayerInteractions::Raycastrange);
    c.Field("DetectedRange", &PlayerInteractions::DetectedRange);
    c.Field("HandApple", &PlayerInteractions::HandApple);
    c.Field("HandCocaCola", &PlayerInteractions::HandCocaCola);
    c.Field("HandBubbleGun", &PlayerInteractions::HandBubbleGun);
    c.Field("HandLaserGun", &PlayerInteractions::HandLaserGun);
    c.Field("HandWaterGun", &PlayerInteractions::HandWaterGun);
    c.Field("HandFryPan", &PlayerInteractions::HandFryPan);
    c.Field("HandNapkin", &PlayerInteractions::HandNapkin);
    c.Field("HandMap", &PlayerInteractions::HandMap);
    c.Field("HandTorch", &PlayerInteractions::HandTorch);
    c.Field("HandPlates", &PlayerInteractions::HandPlates);
    c.Field("HandWaterBottle", &PlayerInteractions::HandWaterBottle);
    c.Field("HandMedicine", &PlayerInteractions::HandMedicine);
    c.Field("HandOilPump", &PlayerInteractions::HandOilPump);
    c.Field("HandStoreKeyWhite", &PlayerInteractions::HandStoreKeyWhite);
    c.Field("HandStoreKeyRed", &PlayerInteractions::HandStoreKeyRed);
    c.Field("HandStoreKeyGreen", &PlayerInteractions::HandStoreKeyGreen);
    c.Field("HandPowder", &PlayerInteractions::HandPowder);
    c.Field("TVSound", &PlayerInteractions::TVSound);
    c.Field("PlayerHandsAnimator", &PlayerInteractions::PlayerHandsAnimator);
    c.Field("HasObjectInHand", &PlayerInteractions::HasObjectInHand);
    c.Field("SecondChanceLvl3", &PlayerInteractions::SecondChanceLvl3);
    c.Field("HandObject", &PlayerInteractions::HandObject);
    c.Field("DrawlBtn", &PlayerInteractions::DrawlBtn);
    c.Field("DrawlObj", &PlayerInteractions::DrawlObj);
    c.Field("PickUpButton", &PlayerInteractions::PickUpButton);
    c.Field("ThrowButton", &PlayerInteractions::ThrowButton);
    c.Field("FireButton", &PlayerInteractions::FireButton);
    c.Field("TorchLight", &PlayerInteractions::TorchLight);
    c.Field("IsWhiteKeyinHand", &PlayerInteractions::IsWhiteKeyinHand);
    c.Field("IsTorchInHand", &PlayerInteractions::IsTorchInHand);
    c.Field("batterycount", &PlayerInteractions::batterycount);
    c.Field("IsLevel7DoorClosed", &PlayerInteractions::IsLevel7DoorClosed);
    c.Field("IsLevel10DoorClosed", &PlayerInteractions::IsLevel10DoorClosed);
    c.Op("DrawlBtnFunc", &PlayerInteractions::DrawlBtnFunc);
    c.Op("ThrowObject", &PlayerInteractions::ThrowObject);
    c.Op("ThrowObjects", &PlayerInteractions::ThrowObjects);
    c.Op("GunPoseTrue", &PlayerInteractions::GunPoseTrue);
    c.Op("OilSprayPose", &PlayerInteractions::OilSprayPose);
    c.Op("FryPanTrue", &PlayerInteractions::FryPanTrue);
    c.Op("TorchPoseTrue", &PlayerInteractions::TorchPoseTrue);
    c.Op("PickupFrontTrue", &PlayerInteractions::PickupFrontTrue);
    c.Op("PickupFrontFalse", &PlayerInteractions::PickupFrontFalse);
}

// Published already at creation as well: a level that hides the player during its opening cut
// scene still reaches the hand.
void PlayerInteractions::Awake() {
    // OnDestroy clears this pointer only if it still refers to this object, so a player published
    // later is not unpublished by the destruction of an earlier one.
    instance = this;
    camera_ = object().GetComponentInChildren<Camera>(true);
}

// Repeats both steps of Awake. If another player was published between the two calls, this one
// becomes the instance again.
void PlayerInteractions::Start() {
    instance = this;
    camera_ = object().GetComponentInChildren<Camera>(true);
}

// The player is put away for cut scenes and the catch; the buttons over the view would otherwise
// keep offering what the last look found, for hands that cannot reach it. Throwing and firing
// come back with the player, for whatever the hands still hold.
void PlayerInteractions::OnDisable() {
    if (PickUpButton) PickUpButton->SetActive(false);
    if (DrawlBtn) DrawlBtn->SetActive(false);
    throwWasShown_ = ThrowButton && ThrowButton->activeSelf();
    fireWasShown_ = FireButton && FireButton->activeSelf();
    if (ThrowButton) ThrowButton->SetActive(false);
    if (FireButton) FireButton->SetActive(false);
}

void PlayerInteractions::OnEnable() {
    // A cut scene that emptied the hands took what they could throw or fire with it.
    bool holding = HandObject && HandObject->activeSelf();
    if (ThrowButton && throwWasShown_ && holding) ThrowButton->SetActive(true);
    if (FireButton && fireWasShown_ && holding) FireButton->SetActive(true);
    throwWasShown_ = fireWasShown_ = false;
}

// The battery rule comes before the ray because it must run even when the ray hits nothing. A miss
// returns before any button is touched, so the buttons keep the state the last hit gave them.
void PlayerInteractions::Update() {
    BatteryRule();
    SceneObject& view = camera_->object();
    // The camera sits inside the player's own capsule, which the ray passes through.
    if (!Physics::Raycast(world(), view.position(), view.forward(), Raycastrange, hit, &object())) {
        return;
    }
    // Hidden before each dispatch and shown again by LookAtDrawl in the same frame, so the drawer
    // button survives a hit only while the hit object is a drawer.
    DrawlBtn->SetActive(false);
    Dispatch(*hit.object);
}

// Two batteries light the torch. TakeBattery runs later in Update than this check, so the second
// battery takes the count from 1 to 2 in one frame and the light comes on in the next.
void PlayerInteractions::BatteryRule() {
    if (batterycount != 2) return;
    levels::Tell(&LevelScenario::BatteriesCollected);
    TorchLight->SetActive(true);
    // Without the reset the scenario would be told again on every following frame. Counting
    // restarts at 0, so two further batteries would trigger the rule once more.
    batterycount = 0;
}

void PlayerInteractions::Dispatch(SceneObject& target) {
    // Tested in this order; the first equal tag wins. The tags are ids made by the compiler, so
    // the ray's frame compares numbers, not text.
    static constexpr TagHandler kHandlers[] = {
        {"Apple", &PlayerInteractions::TakeApple},
        {"CocaCola", &PlayerInteractions::TakeCocaCola},
        {"Powder", &PlayerInteractions::TakePowder},
        {"Plates", &PlayerInteractions::TakePlates},
        {"Torch", &PlayerInteractions::TakeTorch},
        {"Battery", &PlayerInteractions::TakeBattery},
        {"FryPan", &PlayerInteractions::TakeFryPan},
        {"Medicine", &PlayerInteractions::TakeMedicine},
        {"BubbleGun", &PlayerInteractions::TakeBubbleGun},
        {"LaserGun", &PlayerInteractions::TakeLaserGun},
        {"OilPump", &PlayerInteractions::TakeOilPump},
        {"WaterGUn", &PlayerInteractions::TakeWaterGun},
        {"StoreKeyWhite", &PlayerInteractions::TakeWhiteKey},
        {"StoreKeyRed", &PlayerInteractions::TakeRedKey},
        {"StoreKeyGreen", &PlayerInteractions::TakeGreenKey},
        {"DoorWithKey", &PlayerInteractions::UseDoorWithKey},
        {"Switch", &PlayerInteractions::UseSwitch},
        {"SimpleDoor", &PlayerInteractions::UseSimpleDoor},
        {"Drawl", &PlayerInteractions::LookAtDrawl},
        {"StoreRoomDoor", &PlayerInteractions::UseStoreRoomDoor},
        {"LowerDoor", &PlayerInteractions::UseLowerDoor},
        {"FireAlaram", &PlayerInteractions::UseFireAlaram},
        {"Napkin", &PlayerInteractions::TakeNapkin},
        {"Map", &PlayerInteractions::TakeMap},
        {"WaterBottle", &PlayerInteractions::TakeWaterBottle},
    };
    // A linear search that stops at the first match, so one look runs at most one handler. A new
    // kind of item needs a row here as well as its handler.
    for (const auto& [tag, handler] : kHandlers) {
        if (target.CompareTag(tag)) {
            (this->*handler)(target);
            return;
        }
    }
    // Reached only when no tag matched, for example on a wall: nothing here can be used, so both
    // offers are withdrawn.
    DrawlBtn->SetActive(false);
    PickUpButton->SetActive(false);
}

bool PlayerInteractions::InReach(const SceneObject& target) const {
    // Only x and y count: an item far off along z but level with the player is in reach.
    Vec3 a = object().position();
    Vec3 b = target.position();
    // Straight-line distance in the x-y plane. Offsets of 3 and 4 give 5, which is out of reach
    // for a DetectedRange of 5 because the comparison is strict. With the default range of 0
    // nothing is in reach.
    float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    return d < DetectedRange;
}

bool PlayerInteractions::PickUpKeyDown() const {
    return world().input().GetKeyDown(Key::F);
}

// Has a side effect besides its answer: any look within reach shows the pick-up button, pressed or
// not. Out of reach it returns before touching the button. Handlers call it first and change
// nothing else until it returns true.
bool PlayerInteractions::InReachAndPressed(SceneObject& target) {
    if (!InReach(target)) return false;
    PickUpButton->SetActive(true);
    return PickUpKeyDown();
}

// Toggles the drawer that LookAtDrawl stored last. It tests neither reach nor the pick-up key. The
// button goes away at once and returns when the ray next finds a drawer.
void PlayerInteractions::DrawlBtnFunc() {
    DrawlBtn->SetActive(false);
    // The button is shown only with a drawer remembered; a press without one is ignored.
    Door* drawer = DrawlObj ? DrawlObj->GetComponent<Door>() : nullptr;
    if (!drawer) return;
    if (!drawer->isOpen) {
        drawer->OpenDoor();
    } else {
        drawer->CloseDoor();
    }
}
