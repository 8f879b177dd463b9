#pragma once

#include "platform/Physics.h"
#include "platform/Scene.h"

// The player's hand. Every frame a ray from the camera looks at what is in front of the player;
// a tagged item in reach shows the pick-up button, and the pick-up key takes the item into the
// hand (or uses a fixture: doors, the light switch, the fire alarm, drawers). Also keeps the
// torch-and-batteries rule and the flags the level scenarios and triggers read and write.
class PlayerInteractions : public platform::Behaviour<PlayerInteractions> {
  public:
    static constexpr const char* kClassName = "PlayerInteractions";
    static inline platform::Published<PlayerInteractions> instance;
    static void Describe(platform::ClassBuilder<PlayerInteractions>& c);

    platform::RaycastHit hit;
    float Raycastrange = 0;   // metres of interaction ray; the scene sets it
    float DetectedRange = 0;  // metres, measured on x and y only; the scene sets it
    platform::ObjectRef HandApple;
    platform::ObjectRef HandCocaCola;
    platform::ObjectRef HandBubbleGun;
    platform::ObjectRef HandLaserGun;
    platform::ObjectRef HandWaterGun;
    platform::ObjectRef HandFryPan;
    platform::ObjectRef HandNapkin;
    platform::ObjectRef HandMap;
    platform::ObjectRef HandTorch;
    platform::ObjectRef HandPlates;
    platform::ObjectRef HandWaterBottle;
    platform::ObjectRef HandMedicine;
    platform::ObjectRef HandOilPump;
    platform::ObjectRef HandStoreKeyWhite;
    platform::ObjectRef HandStoreKeyRed;
    platform::ObjectRef HandStoreKeyGreen;
    platform::ObjectRef HandPowder;
    platform::Ref<platform::AudioSource> TVSound;
    platform::Ref<platform::Animator> PlayerHandsAnimator;
    bool HasObjectInHand = false;
    bool SecondChanceLvl3 = false;
    platform::ObjectRef HandObject;
    platform::ObjectRef DrawlBtn;
    platform::ObjectRef DrawlObj;
    platform::ObjectRef PickUpButton;
    platform::ObjectRef ThrowButton;
    platform::ObjectRef FireButton;
    platform::ObjectRef TorchLight;

  private:
    bool IsWhiteKeyinHand = false;
    bool IsTorchInHand = false;
    int batterycount = 0;

  public:
    bool IsLevel7DoorClosed = true;
    bool IsLevel10DoorClosed = true;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Update();

    // Buttons and the throw.
    void DrawlBtnFunc();
    void ThrowObject();
    void ThrowObjects();

    // Hand poses.
    void GunPoseTrue();
    void OilSprayPose();
    void FryPanTrue();
    void TorchPoseTrue();
    void PickupFrontTrue();
    void PickupFrontFalse();

  private:
    bool throwWasShown_ = false;  // what the buttons over the view offered when he was put away
    bool fireWasShown_ = false;

    enum class ItemButtons { None, Throw, ThrowAndFire };

    void BatteryRule();
    void Dispatch(platform::SceneObject& target);
    // The range rule, the pick-up button and the key: true when the handler goes on.
    bool InReachAndPressed(platform::SceneObject& target);
    bool InReach(const platform::SceneObject& target) const;
    bool PickUpKeyDown() const;

    // The common steps of a pick-up.
    void HandOver();
    void PlayItemSound(platform::SceneObject& target);
    void ShowItemButtons(ItemButtons buttons);
    void RemoveFromWorld(platform::SceneObject& target);

    // Item handlers.
    void TakeApple(platform::SceneObject& target);
    void TakeCocaCola(platform::SceneObject& target);
    void TakePowder(platform::SceneObject& target);
    void TakePlates(platform::SceneObject& target);
    void TakeTorch(platform::SceneObject& target);
    void TakeBattery(platform::SceneObject& target);
    void TakeFryPan(platform::SceneObject& target);
    void TakeMedicine(platform::SceneObject& target);
    void TakeBubbleGun(platform::SceneObject& target);
    void TakeLaserGun(platform::SceneObject& target);
    void TakeOilPump(platform::SceneObject& target);
    void TakeWaterGun(platform::SceneObject& target);
    void TakeWhiteKey(platform::SceneObject& target);
    void TakeRedKey(platform::SceneObject& target);
    void TakeGreenKey(platform::SceneObject& target);
    void TakeStoreKey(platform::SceneObject& target, platform::TimedSequence sequence);
    void TakeNapkin(platform::SceneObject& target);
    void TakeMap(platform::SceneObject& target);
    void TakeWaterBottle(platform::SceneObject& target);

    // Fixture handlers.
    void UseDoorWithKey(platform::SceneObject& target);
    void UseSwitch(platform::SceneObject& target);
    void UseSimpleDoor(platform::SceneObject& target);
    void LookAtDrawl(platform::SceneObject& target);
    void UseStoreRoomDoor(platform::SceneObject& target);
    void UseLowerDoor(platform::SceneObject& target);
    void UseFireAlaram(platform::SceneObject& target);
    void OpenAnimatedDoor(platform::SceneObject& door);

    // Pose flags.
    void ObjectsPoseTrue();
    void AppleIdlePoseFalse();

    // Hand sequences: after the item's delay, its model appears in the hand.
    platform::TimedSequence PickupFrontFalsee();
    platform::TimedSequence AppleOn();
    platform::TimedSequence CocaColaOn();
    platform::TimedSequence PlatesOn();
    platform::TimedSequence MapOn();
    platform::TimedSequence WaterBottleOn();
    platform::TimedSequence NapkinOn();
    platform::TimedSequence TorchOn();
    platform::TimedSequence PowderOn();
    platform::TimedSequence FryPanOn();
    platform::TimedSequence MedicineOn();
    platform::TimedSequence WhiteKeyOn();
    platform::TimedSequence RedKeyOn();
    platform::TimedSequence GreenKeyOn();
    platform::TimedSequence BubbleGunOn();
    platform::TimedSequence LaserGunOn();
    platform::TimedSequence WaterGunOn();
    platform::TimedSequence OilPumpOn();
    platform::TimedSequence LevelComp();
    platform::TimedSequence WaitForOpenDoor();

    // Hint entries 0 and 1 of the current level's hint list: the first hides, the second shows.
    void AdvanceLevelHint();
    void ArmGun(const platform::ObjectRef& gun, bool armed);
    void ShowModel(const platform::ObjectRef& model, bool throwable);
    // Hides the held model and disarms what it armed; the two throws share it.
    void ReleaseHandObject();

    platform::Ref<platform::Camera> camera_;
};
