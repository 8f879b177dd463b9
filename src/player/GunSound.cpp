/*
 * Works out each frame from the gun's flags and the held button whether sound is wanted, and
 * touches the source only when its playing state disagrees.
 */
#include "player/GunSound.h"

#include "player/Firing.h"

using namespace platform;

void GunSound::Update() {
    auto* gun = GetComponent<Firing>();
    auto* sound = GetComponent<AudioSource>();
    if (!gun || !sound) return;
    bool on = gun->isGunInHand && (gun->IsAutoGun || gun->IsBubbleoGun) &&
              world().input().GetKey(Key::Fire1);
    if (on && !sound->isPlaying) sound->Play();
    if (!on && sound->isPlaying) sound->Stop();
}

// A gun put away stops sounding with it.
void GunSound::OnDisable() {
    if (auto* sound = GetComponent<AudioSource>()) sound->Stop();
}
