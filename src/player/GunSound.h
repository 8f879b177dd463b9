#pragma once

#include "platform/Scene.h"

// The sound of a water gun spraying or a bubble gun blowing, for as long as the fire button is
// held with the gun in hand. It listens to the gun's Firing on the same object and its fire
// button, and changes nothing of what the gun does.
class GunSound : public platform::Behaviour<GunSound> {
  public:
    static constexpr const char* kClassName = "GunSound";
    static void Describe(platform::ClassBuilder<GunSound>&) {}

    void Update();
    void OnDisable() override;
};
