#pragma once

#include "platform/Scene.h"

// Named looks for the particle effects that levels put on things, so that every level's key
// glints the same way and every alarm flashes alike.
namespace content::look {

struct Particles {
    platform::Color color;
    float rate;      // particles per second
    float speed;     // metres per second
    float lifetime;  // seconds
    float size;      // metres
    float radius;    // metres, emission area
    float gravity = 0;
};

// A faint glint that lets a small item be spotted across a room.
inline constexpr Particles kItemSparkle{{1, 1, 0.8f, 1}, 6, 0.2f, 1.5f, 0.04f, 0.15f};
// The warm glow round a switch, panel or alarm the player is meant to press.
inline constexpr Particles kPanelGlow{{1, 0.35f, 0.2f, 1}, 15, 0.3f, 1.5f, 0.06f, 0.3f};
// The sparks of a ringing alarm bell.
inline constexpr Particles kAlarmSparks{{1, 0.2f, 0.1f, 1}, 40, 1.5f, 1.5f, 0.1f, 0.5f};

// Adds `look` to `object` and returns the effect.
platform::ParticleSystem& Emit(platform::SceneObject& object, const Particles& look);

}  // namespace content::look
