#include "platform/physics/ParticleRays.h"

#include <algorithm>
#include <limits>

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

namespace {

constexpr float kRaysPerSecond = 10;  // at most, whatever the emission rate
constexpr int kRaysPerStep = 2;
// Where successive rays start, in emission radii along the system's right and forward axes
// (the disc the particles leave from).
constexpr float kOffsets[5][2] = {{0, 0}, {0.5f, 0}, {-0.5f, 0}, {0, 0.5f}, {0, -0.5f}};
// Straight pieces a falling particle's arc is followed in; a jet without gravity needs one.
constexpr int kArcPieces = 8;

}  // namespace

// Follows one particle's flight; true with the hit and the seconds it flew until then.
bool ParticleRays::Follow(PhysicsWorld& physics, const ParticleSystem& ps, const Vec3& origin,
                          RaycastHit& hit, float& flown) {
    SceneObject& o = ps.object();
    Vec3 velocity = o.up() * ps.speed;
    int pieces = ps.gravity == 0 ? 1 : kArcPieces;
    float step = ps.lifetime / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        float t0 = step * static_cast<float>(i);
        Vec3 a = ps.FlightPoint(origin, velocity, t0);
        Vec3 b = ps.FlightPoint(origin, velocity, t0 + step);
        float length = glm::length(b - a);
        if (length <= 0) continue;
        // Particles pass through whatever carries their emitter, and the emitter itself.
        if (physics.Raycast(a, (b - a) / length, length, hit, &o, &o)) {
            flown = t0 + step * (hit.distance / length);
            return true;
        }
    }
    return false;
}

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
        if (ps->speed * ps->lifetime <= 0) continue;
        em.carry += std::min(ps->rate, kRaysPerSecond) * dt;
        SceneObject& o = ps->object();
        for (int n = 0; n < kRaysPerStep && em.carry >= 1; ++n) {
            em.carry -= 1;
            const float* k = kOffsets[em.next++ % 5];
            Vec3 origin = o.position() + (o.right() * k[0] + o.forward() * k[1]) * ps->radius;
            RaycastHit hit;
            float flown = 0;
            if (Follow(physics, *ps, origin, hit, flown)) {
                ps->lastHitPoint = hit.point;
                ps->flightTime = flown;
                contacts.Add(ContactKind::Particle, ObjectRef(hit.object), em.system.owner());
            } else {
                ps->flightTime = std::numeric_limits<float>::infinity();
            }
        }
        em.carry = std::min(em.carry, 1.0f);
    }
}

}  // namespace platform::physics
