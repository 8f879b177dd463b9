// The item handlers of the interaction ray: what taking each item does, in its order.
#include "levels/Level12.h"
#include "levels/Level14_CutScene1.h"
#include "levels/Level18_CutScene1.h"
#include "levels/Level19_CutScene1.h"
#include "levels/Level24_CutScene1.h"
#include "levels/Level2_CutScene1.h"
#include "levels/Level3_CutScene1.h"
#include "levels/Level4_CutScene1.h"
#include "levels/Level5_CutScene1.h"
#include "levels/Level6_CutScene1.h"
#include "player/GameHooks.h"
#include "player/PlayerInteractions.h"
#include "player/ThrowEventCall.h"

using namespace platform;
using gamehooks::ScenarioAt;

namespace {
constexpr float kWorldItemLinger = 0.5f;  // seconds the taken item stays, playing its sound
}  // namespace

void PlayerInteractions::HandOver() {
    if (HasObjectInHand) {
        // The old item drops on its model's next active frame.
        if (HandObject) {
            if (auto* thrower = HandObject->GetComponent<ThrowEventCall>()) {
                thrower->isAutoThrow = true;
            }
        }
    } else {
        HasObjectInHand = true;
    }
}

void PlayerInteractions::PlayItemSound(SceneObject& target) {
    if (auto* sound = target.GetComponent<AudioSource>()) sound->Play();
}

void PlayerInteractions::ShowItemButtons(ItemButtons buttons) {
    PickUpButton->SetActive(false);
    if (buttons == ItemButtons::None) return;
    ThrowButton->SetActive(true);
    if (buttons == ItemButtons::ThrowAndFire) FireButton->SetActive(true);
}

void PlayerInteractions::RemoveFromWorld(SceneObject& target) {
    world().Destroy(target, kWorldItemLinger);
}

void PlayerInteractions::TakeApple(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(AppleOn());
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

void PlayerInteractions::TakePowder(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    TorchPoseTrue();
    PickupFrontTrue();
    if (auto* l19 = ScenarioAt<Level19_CutScene1>(19)) l19->MagicEuraForPowder->SetActive(true);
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
    if (auto* l5 = ScenarioAt<Level5_CutScene1>(5)) l5->torch_FootStep->SetActive(false);
    if (gamehooks::CurrentLevel() == 12) {
        if (auto* l12 = Level12::instance) l12->LevelCompleteMagicEura->SetActive(true);
    } else if (gamehooks::CurrentLevel() == 24) {
        if (auto* l24 = Level24_CutScene1::instance) l24->LevelCompleteMagicEura->SetActive(true);
    } else {
        gamehooks::Prompt2();
    }
    IsTorchInHand = true;
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    TorchPoseTrue();
    PickupFrontTrue();
    StartSequence(TorchOn());
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeBattery(SceneObject& target) {
    if (!InReach(target)) return;
    PickUpButton->SetActive(true);
    // Without the torch a battery can be looked at but not taken.
    if (!PickUpKeyDown() || !IsTorchInHand) return;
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

void PlayerInteractions::TakeMedicine(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    // The pick-up button stays and no throw button comes up.
    FryPanTrue();
    PickupFrontTrue();
    int level = gamehooks::CurrentLevel();
    if ((level == 7 || level == 14) && Level14_CutScene1::instance) {
        Level14_CutScene1::instance->MagicEuraLight->SetActive(true);
    }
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

void PlayerInteractions::TakeOilPump(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    if (auto* l6 = ScenarioAt<Level6_CutScene1>(6)) {
        l6->MagicEuraForOil->SetActive(true);
        l6->OilSteps->SetActive(false);
        gamehooks::Prompt2();
    }
    if (auto* l18 = ScenarioAt<Level18_CutScene1>(18)) {
        gamehooks::Prompt2();
        l18->MagicEuraForOil->SetActive(true);
    }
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
    if (auto* l2 = ScenarioAt<Level2_CutScene1>(2)) {
        l2->waterGun_FootStep->SetActive(false);
        l2->waterGun->GetComponent<OutlineHighlight>()->SetEnabled(false);
    }
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::ThrowAndFire);
    GunPoseTrue();
    PickupFrontTrue();
    StartSequence(WaterGunOn());
    gamehooks::Prompt3();
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeWhiteKey(SceneObject& target) {
    TakeStoreKey(target, WhiteKeyOn());
}
void PlayerInteractions::TakeRedKey(SceneObject& target) {
    TakeStoreKey(target, RedKeyOn());
}
void PlayerInteractions::TakeGreenKey(SceneObject& target) {
    TakeStoreKey(target, GreenKeyOn());
}

void PlayerInteractions::TakeStoreKey(SceneObject& target, TimedSequence sequence) {
    if (!InReachAndPressed(target)) return;
    // The keys reach out and start their sequence before the hand-over.
    PickupFrontTrue();
    StartSequence(std::move(sequence));
    HandOver();
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    FryPanTrue();
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeNapkin(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    // No hand-over and no sound: the napkin joins whatever is in the hand.
    ShowItemButtons(ItemButtons::None);
    Level3_CutScene1* l3 = Level3_CutScene1::instance;
    if (l3) {
        l3->napkin_FootStep->SetActive(false);
        l3->napkin->GetComponent<OutlineHighlight>()->SetEnabled(false);
    }
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(NapkinOn());
    AdvanceLevelHint();
    if (l3) l3->CutScene2();
    RemoveFromWorld(target);
}

void PlayerInteractions::TakeMap(SceneObject& target) {
    if (!InReachAndPressed(target)) return;
    HandOver();
    PlayItemSound(target);
    if (auto* l4 = Level4_CutScene1::instance) {
        l4->LightMagicEura->SetActive(true);
        l4->map_FootStep->SetActive(false);
    }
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
    if (gamehooks::RunningLevel() == 3 && !SecondChanceLvl3 && Level3_CutScene1::instance) {
        Level3_CutScene1& l3 = *Level3_CutScene1::instance;
        l3.water_FootStep->SetActive(false);
        l3.throwWater_FootStep->SetActive(false);
        l3.WaterBottle->GetComponent<OutlineHighlight>()->SetEnabled(false);
    }
    PlayItemSound(target);
    ShowItemButtons(ItemButtons::Throw);
    ObjectsPoseTrue();
    PickupFrontTrue();
    StartSequence(WaterBottleOn());
    gamehooks::Prompt3();
    RemoveFromWorld(target);
}
