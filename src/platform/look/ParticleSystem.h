#pragma once

#include "platform/World.h"

namespace platform {

// A particle effect (an aura, water, oil, powder, sparks). Play and Stop switch its emission;
// the renderer animates the particles, and the physics reports particles that hit colliders.
class ParticleSystem : public Behaviour<ParticleSystem> {
  public:
    static constexpr const char* kClassName = "ParticleSystem";
    static void Describe(ClassBuilder<ParticleSystem>& c) {
        c.Field("isPlaying", &ParticleSystem::isPlaying);
        c.Field("playOnAwake", &ParticleSystem::playOnAwake);
        c.Op("Play", &ParticleSystem::Play);
        c.Op("Stop", &ParticleSystem::Stop);
    }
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

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
    void OnEnable() override {
        if (playOnAwake) isPlaying = true;
    }
};

}  // namespace platform
