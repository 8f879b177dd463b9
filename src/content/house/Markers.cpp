#include "content/house/Markers.h"

#include <cmath>
#include <vector>

#include "content/HighlightPalette.h"
#include "platform/Physics.h"
#include "player/CheckPoint.h"

namespace content::house {

using namespace platform;

namespace {
constexpr float kStride = 0.65f;          // metres between prints
constexpr float kGait = 0.13f;            // metres either side of the walking line
constexpr float kSavePointRadius = 0.6f;  // metres: half the trigger's width
constexpr float kBeamHeight = 2.2f;       // metres

SceneObject& SavePoint(World& world, SceneObject& chain, int number, Vec3 at) {
    const HighlightPalette& palette = Highlights(world.prefs());
    SceneObject& point = world.CreateObject("CheckPoint" + std::to_string(number), &chain);
    point.SetPosition(at);
    float width = kSavePointRadius * 2;
    Shape(world, point, "Ring", Primitive::Cylinder, at + Vec3(0, 0.02f, 0),
          Vec3(width, 0.02f, width), palette.savePoint, Solid::None);
    Shape(world, point, "Beam", Primitive::Cylinder, at + Vec3(0, kBeamHeight / 2, 0),
          Vec3(width * 0.7f, kBeamHeight, width * 0.7f), palette.savePointBeam, Solid::None);
    Shape(world, point, "Gem", Primitive::Sphere, at + Vec3(0, 1.4f, 0), Vec3(0.22f, 0.3f, 0.22f),
          palette.savePointGem, Solid::None);
    for (auto* look : point.GetComponentsInChildren<MeshRenderer>(true)) {
        look->emissive = true;
        look->castShadows = false;
    }
    auto& lamp = point.AddComponent<Light>();
    lamp.color = palette.savePoint;
    lamp.intensity = 0.7f;
    lamp.range = 3;
    auto& volume = point.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = Vec3(0, 1, 0);
    volume.size = Vec3(width, 2, width);
    point.AddComponent<AudioSource>().clip = "checkpoint";
    point.AddComponent<CheckPoint>();
    point.SetActive(number == 1);
    return point;
}
}  // namespace

SceneObject& FootTrail(World& world, SceneObject& parent, const std::string& name,
                       std::initializer_list<Vec3> points) {
    SceneObject& trail = world.CreateObject(name, &parent);
    Color ink = Highlights(world.prefs()).footprint;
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
                                       ink, Solid::None, Euler(0, yaw, 0));
            print.Require<MeshRenderer>().castShadows = false;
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
    core.Require<MeshRenderer>().emissive = true;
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

SceneObject& SavePoints(World& world, SceneObject* parent, const std::string& name,
                        std::initializer_list<Vec3> points) {
    SceneObject& chain = world.CreateObject(name, parent);
    CheckPoint* previous = nullptr;
    int number = 1;
    for (const Vec3& at : points) {
        SceneObject& point = SavePoint(world, chain, number++, at);
        if (previous) previous->NextCheckPoint = point;
        previous = point.GetComponent<CheckPoint>();
    }
    return chain;
}

}  // namespace content::house
