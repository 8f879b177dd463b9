/*
 * Shared building blocks for the physics tests: a frame length, a component that logs contacts,
 * and helpers that create objects in a World and advance it. The references handed out point into
 * that World, so it must outlive their use.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Physics.h"
#include "platform/Scene.h"

namespace physics_test {

using namespace platform;

constexpr float kFrame = 1.0f / 60;

// Writes down every contact reaction it receives, as "Kind:OtherName".
class Recorder : public Behaviour<Recorder> {
  public:
    static constexpr const char* kClassName = "Recorder";
    static void Describe(ClassBuilder<Recorder>&) {}
    std::vector<std::string> seen;
    void OnTriggerEnter(SceneObject& o) override { seen.push_back("Enter:" + o.name()); }
    void OnTriggerStay(SceneObject& o) override { seen.push_back("Stay:" + o.name()); }
    void OnTriggerExit(SceneObject& o) override { seen.push_back("Exit:" + o.name()); }
    void OnCollisionEnter(SceneObject& o) override { seen.push_back("Collision:" + o.name()); }
    void OnParticleCollision(SceneObject& o) override { seen.push_back("Particle:" + o.name()); }
    // Matches the whole entry, kind and name together; each comparison adds 0 or 1.
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& s : seen) n += s == what;
        return n;
    }
};

inline WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

// Rounds to the nearest whole frame, so 0.2 s gives 12 even if the division lands just below.
// Anything under half a frame runs none.
inline void RunFor(World& world, float seconds) {
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

// The size goes to the collider, not the object's scale. Without Body the object has no Rigidbody
// and serves as a fixed obstacle.
inline SceneObject& Box(World& world, const std::string& name, const Vec3& position,
                        const Vec3& size, bool trigger = false) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(position);
    auto& c = o.AddComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}

// A floor whose top is at y = 0.
inline SceneObject& Floor(World& world) {
    return Box(world, "Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
}

inline Rigidbody& Body(SceneObject& o, float mass = 1) {
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = mass;
    return rb;
}

}  // namespace physics_test
