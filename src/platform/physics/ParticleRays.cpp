#include "platform/physics/ParticleRays.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

namespace {

constexpr float kRaysPerSecond = 10;  // at most, whatever the emission rate
constexpr int kRaysPerStep = 2;
// Where successive rays start, in emission radii along the system's right and up axes.
constexpr float kOffsets[5][2] = {{0, 0}, {0.5f, 0}, {-0.5f, 0}, {0, 0.5f}, {0, -0.5f}};

}  // namespace

void ParticleRays::Rescan(World& world) {
    std::vector<Emitter> found;
    for (ParticleSystem* ps : world.FindComponents<ParticleSystem>(true)) {
        Emitter em;
        em.system = Ref<ParticleSystem>(ps);
        for (const Emitter& old : emitters_) {
            if (old.system.get() == ps) em = old;
        }
        found.push_back(em);
    }
    emitters_.swap(found);
    seenVersion_ = world.structureVersion();
}

void ParticleRays::Step(PhysicsWorld& physics, ContactTracker& contacts, float dt) {
    World& world = physics.world();
    // Looking through every object is dear in a large scene; only a change to it can bring a
    // system.
    if (world.structureVersion() != seenVersion_) Rescan(world);
    for (Emitter& em : emitters_) {
        ParticleSystem* ps = em.system.get();
        if (!ps || !ps->collides || !ps->isPlaying || !ps->isActiveAndEnabled()) {
            em.carry = 1;  // the first ray leaves as soon as it plays again
            continue;
        }
        float length = ps->speed * ps->lifetime;
        if (length <= 0) continue;
        em.carry += std::min(ps->rate, kRaysPerSecond) * dt;
        SceneObject& o = ps->object();
        for (int n = 0; n < kRaysPerStep && em.carry >= 1; ++n) {
            em.carry -= 1;
            const float* k = kOffsets[em.next++ % 5];
            Vec3 origin = o.position() + (o.right() * k[0] + o.up() * k[1]) * ps->radius;
            RaycastHit hit;
            // Particles pass through whatever carries their emitter, and the emitter itself.
            if (physics.Raycast(origin, o.forward(), length, hit, &o, &o)) {
                contacts.Add(ContactKind::Particle, ObjectRef(hit.object), em.system.owner());
            }
        }
        em.carry = std::min(em.carry, 1.0f);
    }
}

}  // namespace platform::physics
