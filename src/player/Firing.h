#pragma once

#include <vector>

#include "platform/Physics.h"
#include "platform/Scene.h"

// A gun in the hand: armed by its pick-up, disarmed by the throw; while armed it reads the
// fire button. Its firing modes (spray, shots, bubble) come with the guns themselves.
class Firing : public platform::Behaviour<Firing> {
  public:
    static constexpr const char* kClassName = "Firing";
    static void Describe(platform::ClassBuilder<Firing>& c) {
        c.Field("fireRate", &Firing::fireRate);
        c.Field("nextTimeToFire", &Firing::nextTimeToFire);
        c.Field("BulletPrefab", &Firing::BulletPrefab);
        c.Field("Force", &Firing::Force);
        c.Field("MuzzleFllash1", &Firing::MuzzleFllash1);
        c.Field("MuzzleFllash2", &Firing::MuzzleFllash2);
        c.Field("isGunInHand", &Firing::isGunInHand);
        c.Field("IsAutoGun", &Firing::IsAutoGun);
        c.Field("IsBubbleoGun", &Firing::IsBubbleoGun);
        c.Field("CountBubbleShootAtaTime", &Firing::CountBubbleShootAtaTime);
        c.Field("Temporary_Bubbles", &Firing::Temporary_Bubbles);
        c.Field("num", &Firing::num);
    }

    float fireRate = 15;  // shots per second

  private:
    float nextTimeToFire = 0;  // game seconds from which the next shot is allowed

  public:
    std::vector<platform::ObjectRef> FirePoint;  // muzzle points, one shot or bubble each
    platform::Ref<platform::Rigidbody> BulletPrefab;
    float Force = 700;  // along the muzzle point's forward direction
    platform::ObjectRef MuzzleFllash1;
    platform::ObjectRef MuzzleFllash2;
    bool isGunInHand = false;
    bool IsAutoGun = false;
    bool IsBubbleoGun = false;

  private:
    int CountBubbleShootAtaTime = 1;  // 1: no bubble made yet; 2: the bubble exists
    platform::ObjectRef Temporary_Bubbles;
    int num = 1;  // 1 until the bubble is first released
};
