#pragma once

#include <vector>

#include "platform/look/ParticleSystem.h"

namespace platform::physics {

class PhysicsWorld;
class ContactTracker;

// Particle systems that collide report what their particles hit. Instead of following every
// particle, a few rays a second are cast along the emission direction, as far as a particle flies.
class ParticleRays {
  public:
    void Step(PhysicsWorld& physics, ContactTracker& contacts, float dt);

  private:
    struct Emitter {
        Ref<ParticleSystem> system;
        float carry = 0;    // rays owed, in fractions of one
        unsigned next = 0;  // which of the fixed offsets the next ray starts from
    };
    void Rescan(World& world);

    std::vector<Emitter> emitters_;
    unsigned long seenVersion_ = ~0ul;  // of the world's structure when last looked for systems
};

}  // namespace platform::physics
