#include "platform/window/ParticleField.h"

#include <algorithm>
#include <cmath>

namespace platform::window {

namespace {

constexpr size_t kMaxPerSystem = 2000;  // a runaway rate must not eat the frame

float NextUnit(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void ParticleField::Step(const World& world, float dt) {
    // Forget systems that went away first, so a new system at a recycled address starts afresh.
    for (auto it = emitters_.begin(); it != emitters_.end();) {
        if (!it->second.system)
            it = emitters_.erase(it);
        else
            (it++)->second.seen = false;
    }
    for (ParticleSystem* s : world.FindComponents<ParticleSystem>()) {
        if (!s->isActiveAndEnabled()) continue;
        auto [it, added] = emitters_.try_emplace(s);
        Emitter& e = it->second;
        if (added) {
            e.system = Ref<ParticleSystem>(s);
            e.seed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(s) >> 4) | 1u;
        }
        e.seen = true;
        Advance(e, *s, std::max(dt, 0.0f));
    }
    for (auto it = emitters_.begin(); it != emitters_.end();) {
        if (!it->second.seen)
            it = emitters_.erase(it);
        else
            ++it;
    }
}

void ParticleField::Advance(Emitter& e, const ParticleSystem& s, float dt) {
    Vec3 gravity(0, -ParticleSystem::kGravity * s.gravity, 0);
    for (auto& p : e.particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    // A spray that collides ends where the physics found its particles meet something, so a
    // jet at a wall stops at the wall instead of passing through it.
    float ends = s.collides ? s.flightTime : s.lifetime;
    std::erase_if(e.particles,
                  [ends](const Particle& p) { return p.age >= p.lifetime || p.age >= ends; });
    if (!s.isPlaying || s.lifetime <= 0) {
        e.carry = 0;
        return;
    }
    e.carry += std::max(s.rate, 0.0f) * dt;
    const SceneObject& o = s.object();
    Vec3 origin = o.position(), up = o.up(), right = o.right(), forward = o.forward();
    while (e.carry >= 1 && e.particles.size() < kMaxPerSystem) {
        e.carry -= 1;
        float angle = NextUnit(e.seed) * 6.2831853f;
        float r = std::sqrt(NextUnit(e.seed)) * s.radius;
        Particle p;
        p.position = origin + right * (std::cos(angle) * r) + forward * (std::sin(angle) * r);
        // A small spread keeps a jet from looking like a rod.
        Vec3 spread =
            (right * (NextUnit(e.seed) - 0.5f) + forward * (NextUnit(e.seed) - 0.5f)) * 0.3f;
        p.velocity = glm::normalize(up + spread) * s.speed;
        p.lifetime = s.lifetime * (0.8f + 0.4f * NextUnit(e.seed));
        e.particles.push_back(p);
    }
    if (e.particles.size() >= kMaxPerSystem) e.carry = 0;
}

size_t ParticleField::ParticleCount() const {
    size_t n = 0;
    for (auto& [key, e] : emitters_) n += e.particles.size();
    return n;
}

}  // namespace platform::window
