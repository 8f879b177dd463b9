#include "player/Firing.h"

#include "events/RunningLevel.h"
#include "player/IncreaseBubbleSize.h"

using namespace platform;

namespace {
constexpr float kShotLifetime = 5;  // seconds a bolt flies before it is taken away
}  // namespace

void Firing::Describe(ClassBuilder<Firing>& c) {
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
    c.Op("Shoot", &Firing::Shoot);
}

void Firing::Update() {
    if (!isGunInHand || !Equipped()) return;
    bool ready = time().time >= readyAt_;
    if (IsAutoGun) {
        Spray(ready);
    } else if (IsBubbleoGun) {
        BlowBubble(ready);
    } else {
        SingleShot(ready);
    }
}

bool Firing::Equipped() {
    bool muzzle = false;
    for (const ObjectRef& point : FirePoint) muzzle = muzzle || point;
    // The order matters: the template is known to exist before its particle system is looked up.
    // Spray relies on this test and uses both unchecked.
    const char* missing = !muzzle         ? "no muzzle point"
                          : !BulletPrefab ? "no shot, bubble or spray template"
                          : IsAutoGun && !BulletPrefab->GetComponent<ParticleSystem>()
                              ? "a spray without a particle system"
                              : nullptr;
    if (!missing) return true;
    if (!reported_) {
        world().log().Write("Firing on " + object().name() + " has " + missing +
                            ": it fires nothing");
        reported_ = true;
    }
    return false;
}

void Firing::StartInterval() {
    // At 15 shots a second the next is due 1/15 s, about 0.067 s, after this frame.
    readyAt_ = time().time + 1.0 / fireRate;
    nextTimeToFire = static_cast<float>(readyAt_);
}

void Firing::ShowFlashes(bool shown) {
    if (MuzzleFllash1) MuzzleFllash1->SetActive(shown);
    if (MuzzleFllash2) MuzzleFllash2->SetActive(shown);
}

// The water gun. The spray plays on the ready frames only, so a held button shows it in bursts
// at the fire rate.
void Firing::Spray(bool ready) {
    ParticleSystem& spray = *BulletPrefab->GetComponent<ParticleSystem>();
    bool firing = ready && world().input().GetKey(Key::Fire1);
    ShowFlashes(firing);
    if (firing) {
        StartInterval();
        spray.Play();
    } else {
        spray.Stop();
    }
    // Where the level wets the neighbour with it, the stream's volume is there while it
    // sprays; elsewhere it is left as it is.
    if (levels::CurrentTraits().waterStreamWets) {
        if (auto* volume = BulletPrefab->GetComponent<BoxCollider>()) volume->SetEnabled(firing);
    }
}

void Firing::SingleShot(bool ready) {
    // GetKeyDown holds only in the frame of the press, so a press made before the interval is over
    // is lost, not kept for later.
    bool firing = ready && world().input().GetKeyDown(Key::Fire1);
    ShowFlashes(firing);
    if (!firing) return;
    StartInterval();
    Shoot();
}

void Firing::Shoot() {
    // This is also a published operation, so it checks the gun itself; the interval and
    // isGunInHand are not looked at here.
    if (!Equipped()) return;
    const SceneObject& shot = BulletPrefab->object();
    for (const ObjectRef& point : FirePoint) {
        if (!point) continue;
        SceneObject& copy = world().Instantiate(shot, point->position(), point->rotation());
        copy.SetActive(true);
        // Multiplied on the right, so the quarter turn is about the shot's own x axis; the push
        // below follows the muzzle's forward and is unaffected.
        copy.SetRotation(copy.rotation() * Euler(-90, 0, 0));
        if (auto* body = copy.GetComponent<Rigidbody>()) {
            body->AddForce(point->forward() * Force, ForceMode::Force);
        }
        world().Destroy(copy, kShotLifetime);
    }
}

void Firing::BlowBubble(bool ready) {
    if (ready && world().input().GetKey(Key::Fire1)) {
        ShowFlashes(true);
        StartInterval();
        if (CountBubbleShootAtaTime == 1) {
            for (const ObjectRef& point : FirePoint) {
                if (!point) continue;
                Temporary_Bubbles = world().Instantiate(BulletPrefab->object(), point->position(),
                                                        point->rotation());
                Temporary_Bubbles->SetActive(true);
            }
            CountBubbleShootAtaTime = 2;
        }
        // The gun blows one bubble in its life; once that has gone there is nothing to blow.
        if (!Temporary_Bubbles) return;
        Temporary_Bubbles->SetParent(&object());
        // Growing from size 0 by 0.01 a step, the bubble passes 0.1184807 on the 13th call, at
        // 0.12: at least 0.8 s of holding at 15 steps a second.
        if (auto* growth = Temporary_Bubbles->GetComponent<IncreaseBubbleSize>()) growth->Bubble();
        return;
    }
    ShowFlashes(false);
    // Frames between two growth steps get here too, so a full bubble is let go even if the button
    // is still down.
    if (CountBubbleShootAtaTime != 2 || !Temporary_Bubbles) return;
    auto* growth = Temporary_Bubbles->GetComponent<IncreaseBubbleSize>();
    if (growth && growth->BubbleEnoughSize) ReleaseBubble(*Temporary_Bubbles);
}

// Runs on every frame that does not fire once the bubble is full: a released bubble keeps
// being pushed along the muzzle while it lives.
void Firing::ReleaseBubble(SceneObject& bubble) {
    auto* body = bubble.GetComponent<Rigidbody>();
    if (num == 1) {
        if (auto* sphere = bubble.GetComponent<SphereCollider>()) {
            sphere->SetEnabled(true);
            sphere->isTrigger = true;
        }
        if (body) body->isKinematic = false;
    }
    for (const ObjectRef& point : FirePoint) {
        if (!point) continue;
        if (num == 1) {
            num = 0;
            // What the bubble does to the neighbour is his side's (the hit reactions sit above
            // the hands), so the hands wake it by its class name: once a bubble, not per frame.
            if (Component* detector = bubble.FindComponentByClass("DetectEnemy"))
                detector->SetEnabled(true);
        }
        if (body) body->AddForce(point->forward() * Force, ForceMode::Force);
        bubble.SetParent(nullptr);
    }
}
