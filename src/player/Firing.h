#pragma once

#include <vector>

#include "platform/Physics.h"
#include "platform/Scene.h"

// A gun in the hand: armed by its pick-up, disarmed by the throw; while armed it reads the
// fire button. The water gun sprays while the button is held, the laser gun fires one bolt per
// press, the bubble gun blows one bubble that grows while the button is held and floats off
// along the muzzle once it is full.
class Firing : public platform::Behaviour<Firing> {
  public:
    static constexpr const char* kClassName = "Firing";
    static void Describe(platform::ClassBuilder<Firing>& c);

    float fireRate = 15;  // shots per second

  private:
    float nextTimeToFire = 0;  // game seconds from which the next shot is allowed

  public:
    std::vector<platform::ObjectRef> FirePoint;  // muzzle points, one shot or bubble each
    // The shot template (single shots), the bubble template (bubbles), or the spray object
    // itself with its particle system (spray).
    platform::Ref<platform::Rigidbody> BulletPrefab;
    float Force = 700;  // newtons for one physics step, along the muzzle point's forward direction
    platform::ObjectRef MuzzleFllash1;
    platform::ObjectRef MuzzleFllash2;
    bool isGunInHand = false;
    bool IsAutoGun = false;
    bool IsBubbleoGun = false;

  private:
    int CountBubbleShootAtaTime = 1;  // 1: no bubble made yet; 2: the bubble exists
    platform::ObjectRef Temporary_Bubbles;
    int num = 1;  // 1 until the bubble is first released

  public:
    void Update();
    // One volley: a bolt from every muzzle point.
    void Shoot();

  private:
    void Spray(bool ready);
    void SingleShot(bool ready);
    void BlowBubble(bool ready);
    void ReleaseBubble(platform::SceneObject& bubble);
    void ShowFlashes(bool shown);
    void StartInterval();
    // False, with one line in the log, for a gun the scene left without muzzle points or template.
    bool Equipped();

    // The game time of `nextTimeToFire` as the clock keeps it: a float a hair above or below
    // it would let a shot come early, or refuse one that is due.
    double readyAt_ = 0;
    bool reported_ = false;
};
