#include "content/house/Markers.h"

#include <cmath>
#include <vector>

#include "platform/Physics.h"

namespace content::house {

using namespace platform;

namespace {
constexpr float kStride = 0.65f;  // metres between prints
constexpr float kGait = 0.13f;    // metres either side of the walking line
constexpr Color kPrint{0.12f, 0.09f, 0.07f, 1};
}  // namespace

SceneObject& FootTrail(World& world, SceneObject& parent, const std::string& name,
                       std::initializer_list<Vec3> points) {
    SceneObject& trail = world.CreateObject(name, &parent);
    std::vector<Vec3> p(points);
    int n = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        Vec3 a = p[i], b = p[i + 1];
        Vec3 d = b - a;
        float length = glm::length(Vec2(d.x, d.z));
        if (length < 1e-3f) continue;
        Vec3 dir = d / length;
        Vec3 side(dir.z, 0, -dir.x);
        float yaw = glm::degrees(std::atan2(d.x, d.z));
        for (float s = 0; s < length; s += kStride, ++n) {
            Vec3 at = a + dir * s + side * (n % 2 ? kGait : -kGait);
            at.y = a.y + (b.y - a.y) * (s / length) + 0.012f;
            SceneObject& print = Block(world, trail, "FootPrint", at, Vec3(0.12f, 0.01f, 0.27f),
                                       kPrint, Solid::None, Euler(0, yaw, 0));
            print.GetComponent<MeshRenderer>()->castShadows = false;
        }
    }
    trail.SetActive(false);
    return trail;
}

SceneObject& Aura(World& world, SceneObject& parent, const std::string& name, Vec3 at, float radius,
                  Color color) {
    SceneObject& aura = world.CreateObject(name, &parent);
    aura.SetPosition(at);
    SceneObject& ring = Shape(world, aura, "Ring", Primitive::Cylinder, at + Vec3(0, 0.02f, 0),
                              Vec3(radius * 2, 0.02f, radius * 2), color, Solid::None);
    auto* glow = ring.GetComponent<MeshRenderer>();
    glow->emissive = true;
    glow->castShadows = false;
    SceneObject& core = Shape(world, aura, "Core", Primitive::Cylinder, at + Vec3(0, 0.03f, 0),
                              Vec3(radius * 1.4f, 0.02f, radius * 1.4f),
                              glm::mix(color, Color(1), 0.5f), Solid::None);
    core.GetComponent<MeshRenderer>()->emissive = true;
    auto& sparkles = aura.AddComponent<ParticleSystem>();
    sparkles.color = color;
    sparkles.rate = 30;
    sparkles.speed = 0.8f;
    sparkles.lifetime = 1.6f;
    sparkles.size = 0.07f;
    sparkles.radius = radius;
    auto& light = aura.AddComponent<Light>();
    light.color = color;
    light.intensity = 0.8f;
    light.range = radius * 4;

    SceneObject& trigger = world.CreateObject("Trigger", &aura);
    trigger.SetPosition(at + Vec3(0, 1, 0));
    auto& volume = trigger.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(radius * 2, 2, radius * 2);
    aura.SetActive(false);
    return aura;
}

}  // namespace content::house
