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
    size_t seenObjects_ = static_cast<size_t>(-1);
    int stepsSinceScan_ = 0;
};

}  // namespace platform::physics
