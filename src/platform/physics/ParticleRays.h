#pragma once

#include <vector>

#include "platform/look/ParticleSystem.h"
#include "platform/physics/Raycast.h"

namespace platform::physics {

class PhysicsWorld;
class ContactTracker;

// Particle systems that collide report what their particles hit. Instead of following every
// particle, a few rays a second follow one particle's flight, as far as a particle flies.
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
    static bool Follow(PhysicsWorld& physics, const ParticleSystem& ps, const Vec3& origin,
                       RaycastHit& hit, float& flown);

    std::vector<Emitter> emitters_;
    unsigned long seenVersion_ = ~0ul;  // of the world's structure when last looked for systems
};

}  // namespace platform::physics
