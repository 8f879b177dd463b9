/*
 * Turns a shake's settings and the clock into a small pitch, yaw and roll, scaled by a strength
 * that is stored on the shake and climbs from 0 to 1.
 */
#include "platform/window/ShakeMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/UserSettings.h"

namespace platform::window {

namespace {

// Smooth, non-repeating wobble in -1..1 from three incommensurate sines.
float Wobble(double t, float phase) {
    // The weights add up to 1, which bounds the sum to -1..1.
    double v = std::sin(t * 1.0 + phase) * 0.5 + std::sin(t * 2.31 + phase * 1.7) * 0.3 +
               std::sin(t * 4.77 + phase * 2.9) * 0.2;
    return static_cast<float>(v);
}

}  // namespace

Vec3 AdvanceShake(CameraShake* shake, double time, float deltaTime) {
    if (!shake) return Vec3(0);
    if (!shake->isActiveAndEnabled()) {
        shake->strength = 0;
        return Vec3(0);
    }
    // With a fade of 0.5 s, a 0.1 s frame adds 0.2; without one the strength is full at once.
    float fade = shake->fadeInTime > 0 ? deltaTime / shake->fadeInTime : 1.0f;
    shake->strength = std::clamp(shake->strength + fade, 0.0f, 1.0f);
    double t = time * std::max(shake->roughness, 0.0f);
    float amount = shake->magnitude * shake->strength;
    return Vec3(Wobble(t, 0.0f), Wobble(t, 2.1f), Wobble(t, 4.3f) * 0.5f) * amount;
}

Vec3 ViewShake(World& world, CameraShake* shake, float deltaTime) {
    Vec3 turn = AdvanceShake(shake, world.time().time, deltaTime);
    return ReadSetting(world.prefs(), setting::kReduceMotion) == 1 ? Vec3(0) : turn;
}

}  // namespace platform::window
