#pragma once

#include "platform/World.h"

namespace platform {

// Shakes the camera it sits on while enabled: it fades in and lasts until switched off.
class CameraShake : public Behaviour<CameraShake> {
  public:
    static constexpr const char* kClassName = "CameraShake";
    static void Describe(ClassBuilder<CameraShake>& c) {
        c.Field("magnitude", &CameraShake::magnitude);
        c.Field("roughness", &CameraShake::roughness);
        c.Field("fadeInTime", &CameraShake::fadeInTime);
    }
    float magnitude = 2;   // degrees of turn at full strength
    float roughness = 10;  // shakes per second
    float fadeInTime = 1;  // seconds to full strength
    float strength = 0;    // 0..1, advanced by the renderer's frame
};

}  // namespace platform
