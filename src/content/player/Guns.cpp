#include "content/player/Guns.h"

#include "content/Looks.h"

#include <cmath>
#include <memory>
#include <string>

#include "neighbour/DetectEnemy.h"
#include "platform/Physics.h"
#include "player/Firing.h"
#include "player/GunSound.h"
#include "player/IncreaseBubbleSize.h"
#include "player/OilCheckOnFloor.h"
#include "player/oilpour.h"

namespace content {

using namespace platform;

namespace {

constexpr Vec3 kMuzzle{0, 0.08f, 0.2f};  // metres ahead of the barrel, in the hand model
// A jet along the muzzle: particle systems emit along their up axis.
const Quat kAlongMuzzle = Euler(90, 0, 0);

// How far the water gun's jet reaches, metres.
constexpr float kSprayReach = look::kWaterJet.speed * look::kWaterJet.lifetime;

// The laser's bolt: the gun's one-step push of 700 N sends 0.5 kg at 28 m/s.
constexpr float kBoltMass = 0.5f;  // kilograms

// The bubble. Its scale grows to 0.1184807 (the full size the bubble code knows); its shell is
// drawn so large that the full bubble holds a standing man, and it swells out of the muzzle.
constexpr float kFullScale = 0.1184807f;
constexpr float kBubbleRadius = 1.1f;       // metres, once full
constexpr float kBubbleStartScale = 0.02f;  // local scale of a new bubble
constexpr float kBubbleMass = 10;           // kilograms
// Metres per second lost per metre per second: with the gun's push every idle frame the bubble
// drifts at about a metre per second and stops as soon as nothing pushes it.
constexpr float kBubbleDrag = 70;
constexpr float kHeldFeetBelowCentre = 0.95f;  // metres: a captured man hangs in the middle

// The oil: pours once the pump points within 60 degrees of straight down (the view tilted 30
// degrees or more below the horizon).
constexpr float kOilStartAngle = 60;  // degrees
constexpr Vec3 kSpout{0, 0.2f, 0.16f};

constexpr Color kBolt{1.0f, 0.2f, 0.12f, 1};
constexpr Color kSoap{0.8f, 0.92f, 1.0f, 0.3f};
constexpr Color kPuddle{0.4f, 0.28f, 0.05f, 1};

// A sphere of `radius` whose back touches the object's origin, so that it swells forwards.
std::shared_ptr<const Mesh> ShellAhead(float radius) {
    constexpr int kAround = 20, kRings = 12;
    constexpr float kPi = 3.14159265f;
    auto mesh = std::make_shared<Mesh>();
    for (int r = 0; r <= kRings; ++r) {
        float polar = kPi * static_cast<float>(r) / kRings;
        for (int a = 0; a <= kAround; ++a) {
            float azimuth = 2 * kPi * static_cast<float>(a) / kAround;
            Vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                   std::sin(polar) * std::sin(azimuth));
            mesh->positions.push_back(n * radius + Vec3(0, 0, radius));
            mesh->normals.push_back(n);
        }
    }
    for (int r = 0; r < kRings; ++r) {
        for (int a = 0; a < kAround; ++a) {
            uint32_t i = static_cast<uint32_t>(r * (kAround + 1) + a);
            uint32_t below = i + kAround + 1;
            mesh->indices.insert(mesh->indices.end(), {i, i + 1, below, i + 1, below + 1, below});
        }
    }
    return mesh;
}

void AddFlashes(World& world, SceneObject& muzzle, Firing& gun) {
    for (int i = 1; i <= 2; ++i) {
        SceneObject& flash = world.CreateObject("MuzzleFllash" + std::to_string(i), &muzzle);
        flash.SetLocalScale(Vec3(i == 1 ? 0.05f : 0.08f));
        auto& r = flash.AddComponent<MeshRenderer>();
        r.primitive = Primitive::Sphere;
        r.color = i == 1 ? Color(1, 0.9f, 0.4f, 1) : Color(1, 1, 0.85f, 0.5f);
        r.emissive = true;
        r.castShadows = false;
        flash.SetActive(false);
        (i == 1 ? gun.MuzzleFllash1 : gun.MuzzleFllash2) = flash;
    }
}

// The spray is the gun's `BulletPrefab` itself; its volume wets the neighbour in level 2.
SceneObject& WaterSpray(World& world, SceneObject& model) {
    SceneObject& spray = world.CreateObject("BulletPrefab", &model);
    spray.SetLocalPosition(kMuzzle);
    spray.SetLocalRotation(kAlongMuzzle);
    auto& jet = look::Emit(spray, look::kWaterJet);
    jet.playOnAwake = false;
    jet.collides = true;
    auto& body = spray.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& volume = spray.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = Vec3(0, kSprayReach / 2, 0);
    volume.size = Vec3(0.6f, kSprayReach, 0.6f);
    volume.SetEnabled(false);
    spray.AddComponent<DetectEnemy>();
    return spray;
}

// A glowing bolt, long along its up axis; the gun lays it along the muzzle when it fires.
SceneObject& BoltTemplate(World& world, SceneObject& model) {
    SceneObject& bolt = world.CreateObject("BulletPrefab", &model);
    bolt.SetLocalScale(Vec3(0.025f, 0.1f, 0.025f));
    auto& look = bolt.AddComponent<MeshRenderer>();
    look.primitive = Primitive::Capsule;
    look.color = kBolt;
    look.emissive = true;
    look.castShadows = false;
    auto& body = bolt.AddComponent<Rigidbody>();
    body.mass = kBoltMass;
    body.useGravity = false;
    bolt.AddComponent<SphereCollider>();
    bolt.SetActive(false);
    return bolt;
}

SceneObject& BubbleTemplate(World& world, SceneObject& model) {
    SceneObject& bubble = world.CreateObject("BulletPrefab", &model);
    float radius = kBubbleRadius / kFullScale;  // in the bubble's own units
    bubble.SetLocalScale(Vec3(kBubbleStartScale));
    auto& look = bubble.AddComponent<MeshRenderer>();
    look.primitive = Primitive::Custom;
    look.mesh = ShellAhead(radius);
    look.color = kSoap;
    look.castShadows = false;
    auto& body = bubble.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.mass = kBubbleMass;
    body.drag = kBubbleDrag;
    auto& volume = bubble.AddComponent<SphereCollider>();
    volume.radius = radius;
    volume.center = Vec3(0, 0, radius);
    volume.SetEnabled(false);
    auto& growth = bubble.AddComponent<IncreaseBubbleSize>();
    growth.sizeX = growth.sizeY = growth.sizeZ = kBubbleStartScale;
    bubble.AddComponent<DetectEnemy>().SetEnabled(false);
    SceneObject& hold = world.CreateObject("TransformEnemy", &bubble);
    hold.SetLocalPosition(Vec3(0, -kHeldFeetBelowCentre / kFullScale, radius));
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

void ArmGun(World& world, SceneObject& model, const ItemKind& kind) {
    auto& gun = model.AddComponent<Firing>();
    std::string tag = kind.tag;
    gun.IsAutoGun = tag == "WaterGUn";
    gun.IsBubbleoGun = tag == "BubbleGun";
    SceneObject& muzzle = world.CreateObject("FirePoint", &model);
    muzzle.SetLocalPosition(kMuzzle);
    gun.FirePoint.push_back(muzzle);
    AddFlashes(world, muzzle, gun);
    SceneObject& fired = gun.IsAutoGun      ? WaterSpray(world, model)
                         : gun.IsBubbleoGun ? BubbleTemplate(world, model)
                                            : BoltTemplate(world, model);
    gun.BulletPrefab = fired.GetComponent<Rigidbody>();
    if (gun.IsAutoGun || gun.IsBubbleoGun) {
        auto& sound = model.AddComponent<AudioSource>();
        sound.clip = gun.IsAutoGun ? "spray" : "bubble";
        sound.loop = true;
        model.AddComponent<GunSound>();
    }
}

void FitOilPump(World& world, SceneObject& model) {
    SceneObject& puddle = world.CreateObject("OilMesh");
    // Three overlapping pools read as a spill rather than a disc.
    const Vec3 pools[3][2] = {{{0, 0, 0}, {0.8f, 0.008f, 0.6f}},
                              {{0.25f, 0, 0.2f}, {0.5f, 0.006f, 0.45f}},
                              {{-0.2f, 0, -0.15f}, {0.45f, 0.007f, 0.35f}}};
    int n = 0;
    for (const auto& pool : pools) {
        SceneObject& piece = world.CreateObject("OilMeshPart" + std::to_string(++n), &puddle);
        piece.SetLocalPosition(pool[0]);
        piece.SetLocalScale(pool[1]);
        auto& r = piece.AddComponent<MeshRenderer>();
        r.primitive = Primitive::Cylinder;
        r.color = kPuddle;
        r.castShadows = false;
    }
    puddle.SetActive(false);

    SceneObject& stream = world.CreateObject("Oil", &model);
    stream.SetLocalPosition(kSpout);
    stream.SetLocalRotation(kAlongMuzzle);
    look::Emit(stream, look::kOilStream).collides = true;
    stream.AddComponent<OilCheckOnFloor>().OilMesh = puddle;
    stream.SetActive(false);

    auto& pour = model.AddComponent<oilpour>();
    pour.Oil = stream;
    pour.OilStartAngle = kOilStartAngle;
}

void AddHitDetector(SceneObject& thrown) {
    auto& volume = thrown.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 0.2f;
    volume.center = Vec3(0, 0.12f, 0);
    thrown.AddComponent<DetectEnemy>();
}

}  // namespace content
