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

// The water gun's jet, along its up axis: it plays on a quarter of the frames while the fire
// button is held, and reaches about four and a half metres.
inline constexpr Particles kWaterJet{{0.65f, 0.85f, 1.0f, 0.75f}, 480, 9, 0.5f, 0.06f, 0.02f, 0.5f};
// Oil running from the pump's spout in a thin falling stream.
inline constexpr Particles kOilStream{{0.62f, 0.45f, 0.08f, 1}, 70, 1.5f, 1.4f, 0.04f, 0.008f, 1};

// The colours that lead the player (outlines, auras, footprints, save points) are named in one
// place of their own, content/HighlightPalette.h, in the game's palette and the colour-safe one.

// Adds `look` to `object` and returns the effect.
platform::ParticleSystem& Emit(platform::SceneObject& object, const Particles& look);

}  // namespace content::look
