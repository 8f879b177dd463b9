#pragma once

#include <limits>

#include "platform/World.h"

namespace platform {

// A particle effect (an aura, water, oil, powder, sparks). Play and Stop switch its emission;
// the renderer animates the particles, and the physics reports particles that hit colliders.
// Particles leave along the system's up axis from a disc across it and fall under `gravity`.
class ParticleSystem : public Behaviour<ParticleSystem> {
  public:
    static constexpr const char* kClassName = "ParticleSystem";
    static void Describe(ClassBuilder<ParticleSystem>& c) {
        c.Field("isPlaying", &ParticleSystem::isPlaying);
        c.Field("playOnAwake", &ParticleSystem::playOnAwake);
        c.Op("Play", &ParticleSystem::Play);
        c.Op("Stop", &ParticleSystem::Stop);
    }
    static constexpr float kGravity = 9.81f;  // metres per second squared at `gravity` 1

    bool isPlaying = false;
    bool playOnAwake = true;
    bool collides = false;  // particles hit colliders and report it
    Color color{1, 1, 1, 1};
    float rate = 20;        // particles per second
    float speed = 1;        // metres per second
    float lifetime = 1.5f;  // seconds
    float size = 0.1f;      // metres
    float radius = 0.5f;    // metres, emission area
    float gravity = 0;      // multiplier of the scene's gravity

    // Written by the physics for a system that collides: where the latest particle it followed
    // met a collider, and how long particles now fly before they meet one (seconds; infinite
    // while nothing is in their way), so the drawing ends them there too.
    Vec3 lastHitPoint{0};
    float flightTime = std::numeric_limits<float>::infinity();

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
    void OnEnable() override {
        if (playOnAwake) isPlaying = true;
    }

    // Where a particle that left `from` at `velocity` is `t` seconds later.
    Vec3 FlightPoint(const Vec3& from, const Vec3& velocity, float t) const {
        return from + velocity * t + Vec3(0, -0.5f * kGravity * gravity * t * t, 0);
    }
};

}  // namespace platform
