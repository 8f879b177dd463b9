#pragma once

#include "platform/Scene.h"

// The size factor of a particle effect, as the scene set it and as it was when play began.
class EffectsParticleSystemScaler : public platform::Behaviour<EffectsParticleSystemScaler> {
  public:
    static constexpr const char* kClassName = "EffectsParticleSystemScaler";
    static void Describe(platform::ClassBuilder<EffectsParticleSystemScaler>& c) {
        c.Field("particlesScale", &EffectsParticleSystemScaler::particlesScale);
        c.Field("oldScale", &EffectsParticleSystemScaler::oldScale);
    }

    float particlesScale = 1;  // factor, 1 = as built

  private:
    float oldScale = 1;  // particlesScale when the scene started

  public:
    void Start() override { oldScale = particlesScale; }
};
