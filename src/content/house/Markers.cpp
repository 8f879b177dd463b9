/*
 * Builds the floor markers that lead the player: footprint trails, glowing auras and chained save
 * points. Each builder creates a named parent object, hangs simple shapes, lights and trigger
 * volumes under it, and returns it for the caller to wire up or switch on. Trails and auras come
 * back switched off, while a save point chain starts with its first point showing. Footprint and
 * save point colours come from the highlight palette chosen by the world's preferences; an aura's
 * colour comes from its caller.
 */
#include "content/house/Markers.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/HighlightPalette.h"
#include "platform/Physics.h"
#include "player/CheckPoint.h"

namespace content::house {

using namespace platform;

namespace {
constexpr float kStride = 0.65f;  // metres between prints
constexpr float kGait = 0.13f;    // metres either side of the walking line

// The print of a shoe, flat on the floor, its toe along +z: a broad sole and a heel, narrower at
// the arch, about 27 cm long. Built once and shared by every print.
std::shared_ptr<const Mesh> ShoePrint() {
    // The static initialiser runs on the first call only, so later prints reuse the same vertices
    // and indices.
    static const std::shared_ptr<const Mesh> print = [] {
        auto m = std::make_shared<Mesh>();
        constexpr int kRim = 24;
        // Vertex 0 is the hub of a triangle fan, which is why the rim indices below start at 1.
        m->positions.push_back(Vec3(0));
        for (int i = 0; i < kRim; ++i) {
            float t = 6.2831853f * i / kRim;
            float z = 0.135f * std::sin(t);
            // Widest across the ball of the foot, slimmest at the arch, round at the heel.
            float ball = std::exp(-std::pow((z - 0.06f) / 0.05f, 2.0f));
            float heel = std::exp(-std::pow((z + 0.09f) / 0.045f, 2.0f));
            // This is a half-width, still to be scaled by the cosine: at z = 0.06 the ball term is
            // 1 and the heel term almost 0, giving 0.058 * 0.9, or about 5 cm to each side.
            float width = 0.03f + 0.028f * ball + 0.014f * heel;
            m->positions.push_back(Vec3(width * std::cos(t), 0, z));
        }
        for (int i = 0; i < kRim; ++i) {
            // The modulo closes the fan by joining the last rim vertex, 24, back to vertex 1.
            uint32_t a = 1 + i, b = 1 + (i + 1) % kRim;
            // The order hub, b, a makes the triangle face up, in agreement with the normals set
            // below.
            m->indices.insert(m->indices.end(), {0, b, a});
        }
        m->normals.assign(m->positions.size(), Vec3(0, 1, 0));
        return m;
    }();
    return print;
}
constexpr float kSavePointRadius = 0.6f;  // metres: half the trigger's width
constexpr float kBeamHeight = 2.2f;       // metres

SceneObject& SavePoint(World& world, SceneObject& chain, int number, Vec3 at) {
    const HighlightPalette& palette = Highlights(world.prefs());
    SceneObject& point = world.CreateObject("CheckPoint" + std::to_string(number), &chain);
    point.SetPosition(at);
    float width = kSavePointRadius * 2;
    // Shapes take `at` plus an offset although their parent already stands at `at`; the collider's
    // centre further down is relative to the point instead.
    Shape(world, point, "Ring", Primitive::Cylinder, at + Vec3(0, 0.02f, 0),
          Vec3(width, 0.02f, width), palette.savePoint, Solid::None);
    Shape(world, point, "Beam", Primitive::Cylinder, at + Vec3(0, kBeamHeight / 2, 0),
          Vec3(width * 0.7f, kBeamHeight, width * 0.7f), palette.savePointBeam, Solid::None);
    Shape(world, point, "Gem", Primitive::Sphere, at + Vec3(0, 1.4f, 0), Vec3(0.22f, 0.3f, 0.22f),
          palette.savePointGem, Solid::None);
    // Has to follow the three shapes above, since it changes only the renderers that exist by now.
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
    // Centred 1 m up and 2 m tall, the volume reaches from the floor to 2 m.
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
    // Writing `i + 1 < size` keeps an empty list from wrapping below zero; fewer than two points
    // give an empty trail.
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        Vec3 a = p[i], b = p[i + 1];
        Vec3 d = b - a;
        // Length is measured on the ground plane, so on a slope the stride is horizontal and the
        // height is interpolated separately.
        float length = glm::length(Vec2(d.x, d.z));
        // Skips repeated points and purely vertical moves, which have no heading and would divide
        // by nearly zero.
        if (length < 1e-3f) continue;
        Vec3 dir = d / length;
        Vec3 side(dir.z, 0, -dir.x);
        float yaw = glm::degrees(std::atan2(d.x, d.z));
        // `s` restarts at each segment but `n` runs on, so feet keep alternating round corners. A
        // 2 m segment gets prints at 0, 0.65, 1.3 and 1.95 m.
        for (float s = 0; s < length; s += kStride, ++n) {
            Vec3 at = a + dir * s + side * (n % 2 ? kGait : -kGait);
            // Replaces the height from the line above; the extra 12 mm keeps the print from
            // flickering against the floor.
            at.y = a.y + (b.y - a.y) * (s / length) + 0.012f;
            SceneObject& print = world.CreateObject("FootPrint", &trail);
            print.SetPosition(at);
            print.SetRotation(Euler(0, yaw, 0));
            // Left and right feet are mirror images.
            print.SetLocalScale(Vec3(n % 2 ? 1.0f : -1.0f, 1, 1));
            auto& look = print.AddComponent<MeshRenderer>();
            look.primitive = Primitive::Custom;
            look.mesh = ShoePrint();
            look.color = ink;
            look.castShadows = false;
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
    // Sits 1 cm higher than the ring so that it shows on top, and is narrower, leaving a band of
    // the plain colour around it.
    SceneObject& core = Shape(world, aura, "Core", Primitive::Cylinder, at + Vec3(0, 0.03f, 0),
                              Vec3(radius * 1.4f, 0.02f, radius * 1.4f),
                              glm::mix(color, Color(1), 0.5f), Solid::None);
    core.Require<MeshRenderer>().emissive = true;
    // A column of light that thins as it rises: three see-through shells, each fainter and
    // taller than the one inside it.
    const float heights[] = {0.35f, 0.8f, 1.4f}, alphas[] = {0.22f, 0.12f, 0.06f};
    for (int i = 0; i < 3; ++i) {
        // For a radius of 1 the shells are 1.7, 1.5 and 1.3 m wide, narrowing as they get taller.
        float width = radius * (1.7f - 0.2f * i);
        SceneObject& shell =
            Shape(world, aura, "Glow" + std::to_string(i + 1), Primitive::Cylinder,
                  at + Vec3(0, heights[i] / 2 + 0.03f, 0), Vec3(width, heights[i], width),
                  Color(Vec3(color), alphas[i]), Solid::None);
        auto* look = shell.GetComponent<MeshRenderer>();
        look->emissive = true;
        look->castShadows = false;
    }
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
    // Half the volume's height, so that it stands on the floor. It is a square box around the
    // round ring, so its corners reach past the glow.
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
        // Each point is linked once its successor exists; the last one gets no successor here.
        if (previous) previous->NextCheckPoint = point;
        previous = point.GetComponent<CheckPoint>();
    }
    return chain;
}

}  // namespace content::house
