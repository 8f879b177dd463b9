#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/look/ParticleSystem.h"

namespace platform::window {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
};

// The particles of every particle system, simulated on the drawing side: what the game
// controls is only whether a system emits. Emitted particles live out their lifetime after
// Stop, as a real effect fades.
class ParticleField {
  public:
    // Advances by the frame's scaled time; a paused game stands its particles still.
    void Step(const World& world, float deltaTime);
    struct Emitter {
        Ref<ParticleSystem> system;
        std::vector<Particle> particles;
        float carry = 0;  // fractional particle owed from earlier frames
        uint32_t seed = 1;
        bool seen = false;
    };
    const std::map<const ParticleSystem*, Emitter>& emitters() const { return emitters_; }
    size_t ParticleCount() const;
    void Clear() { emitters_.clear(); }

  private:
    void Advance(Emitter& e, const ParticleSystem& system, float dt);
    std::map<const ParticleSystem*, Emitter> emitters_;
};

}  // namespace platform::window
