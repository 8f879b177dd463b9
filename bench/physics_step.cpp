// One physics step and one ray cast through our layer, each beside raw Bullet doing the same
// work, so the cost of the layer shows as a ratio.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

namespace {

// Both scenes build these same counts from the helpers below, so a change here keeps our layer and
// raw Bullet doing equal work.
constexpr int kResting = 500;
constexpr int kMoving = 100;
constexpr float kDt = FrameTime::fixedDeltaTime;
constexpr int kWarmUpSteps = 300;  // long enough for the resting boxes to fall asleep

// A grid of 25 columns and 20 rows, 1.5 m apart, so unit boxes leave half a metre between them and
// sleep apart. Height 0.5 sets each on the floor's top at y 0. Box 26 is column 1, row 1: x -16.5,
// z -13.5.
Vec3 RestingPlace(int i) {
    return Vec3((i % 25) * 1.5f - 18, 0.5f, (i / 25) * 1.5f - 15);
}
// Ten to a row, each row 1.5 m above the last from y 8, clear of the resting boxes. Mover 23
// starts at (-6, 11, -3).
Vec3 MovingPlace(int i) {
    return Vec3((i % 10) * 3.0f - 15, 8 + (i / 10) * 1.5f, (i % 7) * 2.0f - 7);
}
// No vertical part, since the movers have no gravity. Mover 1 gets (1.0, 0, 0.6), about 1.17 m/s
// and the slowest of the pattern, still above Bullet's default sleeping threshold of 0.8, so
// movers stay awake.
Vec3 MovingVelocity(int i) {
    return Vec3(((i * 7) % 5 - 2) * 0.6f + 1.0f, 0, ((i * 3) % 5 - 2) * 0.6f);
}

std::vector<std::pair<Vec3, Vec3>> Rays() {
    std::vector<std::pair<Vec3, Vec3>> rays;
    for (int i = 0; i < 256; ++i) {
        if (i % 2 == 0) {
            // From 20 m above a resting box, a little off its centre. Ray 2 picks box 74 and
            // starts at (18.2, 20.5, -11.9).
            rays.push_back(
                {RestingPlace(i * 37 % kResting) + Vec3(0.2f, 20, 0.1f), Vec3(0, -1, 0)});
        } else {
            // Along a row of resting boxes from outside the grid. The slope, at most 0.06, drifts
            // up to 0.69 m before the first box, so some rays pass its side. These directions are
            // not unit length.
            rays.push_back({Vec3(-30, 0.5f, (i % 20) * 1.5f - 15), Vec3(1, 0, 0.01f * (i % 7))});
        }
    }
    return rays;
}

// ---- our layer --------------------------------------------------------------------------------

struct OurScene {
    World world;
    PhysicsSystem* physics = nullptr;

    OurScene() : world(Config()) {
        SceneObject& floor = world.CreateObject("Floor");
        floor.SetPosition(Vec3(0, -0.5f, 0));
        floor.AddComponent<BoxCollider>().size = Vec3(100, 1, 100);
        // Bullet's pools are made with its world, at the first collider; what comes after is
        // the bodies' own.
        size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kResting; ++i) Add("Rest", RestingPlace(i));
        for (int i = 0; i < kMoving; ++i) {
            Rigidbody& rb = Add("Move", MovingPlace(i));
            rb.useGravity = false;
            rb.angularDrag = 0;
        }
        physics = world.FindSystem<PhysicsSystem>();
        for (int i = 0; i < kMoving; ++i) {
            Rigidbody& rb = *movers[i];
            rb.SetVelocity(MovingVelocity(i));
        }
        for (int i = 0; i < kWarmUpSteps; ++i) physics->FixedStep(kDt);
        // Each body with its object, components, Bullet body, shape and contacts.
        heapPerBody = double(mallinfo2().uordblks - before) / (kResting + kMoving);
    }
    // Static because the constructor calls it while initialising the world, before the other
    // members exist.
    static WorldConfig Config() {
        WorldConfig c;
        c.echoLog = false;
        return c;
    }
    Rigidbody& Add(const char* name, const Vec3& at) {
        SceneObject& o = world.CreateObject(name);
        o.SetActive(false);  // switched on once its fields are set, as a built scene is
        o.SetPosition(at);
        o.AddComponent<BoxCollider>();
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        o.SetActive(true);
        // Movers are listed in order of creation, which lets the constructor pair movers[i] with
        // MovingVelocity(i).
        if (std::string(name) == "Move") movers.push_back(&rb);
        return rb;
    }
    std::vector<Rigidbody*> movers;
    double heapPerBody = 0;
};

// ---- raw Bullet, the same bodies ---------------------------------------------------------------

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four objects above, so they must be declared before it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet takes half extents: this is the same 100 x 1 x 100 floor as in OurScene.
    btBoxShape floorShape{btVector3(50, 0.5f, 50)};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet otherwise recomputes the bounds of sleeping bodies too, which would add the 500
        // resting boxes to the cost of every step.
        world.setForceUpdateAllAabbs(false);
        Add(&floorShape, 0, Vec3(0, -0.5f, 0));
        for (int i = 0; i < kResting; ++i) Add(Box(), 1, RestingPlace(i));
        for (int i = 0; i < kMoving; ++i) {
            btRigidBody& b = Add(Box(), 1, MovingPlace(i));
            // Adding a body to the world gives it the world's gravity, so zero has to be set after
            // Add. The flag keeps a later change of world gravity from overwriting it.
            b.setGravity(btVector3(0, 0, 0));
            b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.setDamping(0, 0);
            Vec3 v = MovingVelocity(i);
            b.setLinearVelocity(btVector3(v.x, v.y, v.z));
        }
        // With zero substeps Bullet advances exactly once by the time given, with no accumulator
        // that could run no step or several.
        for (int i = 0; i < kWarmUpSteps; ++i) world.stepSimulation(kDt, 0, kDt);
    }
    btBoxShape* Box() {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        return shapes.back().get();
    }
    // Mass 0 makes a static body, which needs no inertia. There is no motion state, so the start
    // transform must be in the info before the body is constructed from it.
    btRigidBody& Add(btCollisionShape* shape, float mass, const Vec3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& b = *bodies.back();
        if (mass > 0) {
            // Bullet multiplies spin by (1 - damping)^dt each step. Solved this way, the factor
            // comes out as 1 / (1 + 0.05 dt), a drag of 0.05 per second. For a step of 0.02 s the
            // damping would be about 0.0488.
            b.setDamping(0, 1.0f - std::pow(1.0f + 0.05f * kDt, -1.0f / kDt));
            // The swept test starts only when a body moves over half a metre in one step. Its
            // sphere, radius 0.4, fits inside the box.
            b.setCcdMotionThreshold(0.5f);
            b.setCcdSweptSphereRadius(0.4f);
        }
        world.addRigidBody(&b);
        return b;
    }
};

// The scene is built and settled before the timed loop. Movers that drift past the floor's edge do
// not fall, having no gravity.
void BM_OurStep(benchmark::State& state) {
    OurScene s;
    state.counters["heap_bytes_per_body"] = s.heapPerBody;
    for (auto _ : state) s.physics->FixedStep(kDt);
}
BENCHMARK(BM_OurStep);

void BM_BulletStep(benchmark::State& state) {
    RawScene s;
    for (auto _ : state) s.world.stepSimulation(kDt, 0, kDt);
}
BENCHMARK(BM_BulletStep);

// Bullet stepping the very bodies our layer made, without the layer around the step.
void BM_BulletStepSameBodies(benchmark::State& state) {
    OurScene s;
    // Starting from the same settled scene as BM_OurStep leaves the layer's own work as the
    // difference between the two.
    btDiscreteDynamicsWorld& world = s.physics->physics().bullet();
    for (auto _ : state) world.stepSimulation(kDt, 0, kDt);
}
BENCHMARK(BM_BulletStepSameBodies);

void BM_OurRaycast(benchmark::State& state) {
    OurScene s;
    auto rays = Rays();
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        auto& [from, dir] = rays[i++ % rays.size()];
        benchmark::DoNotOptimize(Physics::Raycast(s.world, from, dir, 60, hit));
    }
}
BENCHMARK(BM_OurRaycast);

void BM_BulletRaycast(benchmark::State& state) {
    RawScene s;
    auto rays = Rays();
    size_t i = 0;
    for (auto _ : state) {
        auto& [from, dir] = rays[i++ % rays.size()];
        // rayTest wants end points, so the direction is normalised and stretched to the 60 m that
        // BM_OurRaycast passes as its distance.
        Vec3 d = glm::normalize(dir) * 60.0f;
        btVector3 a(from.x, from.y, from.z);
        btVector3 b(from.x + d.x, from.y + d.y, from.z + d.z);
        // Made anew for each ray, because the callback keeps the closest hit so far and would
        // carry it into the next cast.
        btCollisionWorld::ClosestRayResultCallback cb(a, b);
        s.world.rayTest(a, b, cb);
        benchmark::DoNotOptimize(cb.hasHit());
    }
}
BENCHMARK(BM_BulletRaycast);

// A room as the game has them: floor, walls, furniture and props, and the player walking.
void BM_OurRoomStep(benchmark::State& state) {
    WorldConfig config;
    config.echoLog = false;
    World world(std::move(config));
    auto box = [&](const Vec3& at, const Vec3& size, bool moving) {
        SceneObject& o = world.CreateObject("Part");
        o.SetActive(false);
        o.SetPosition(at);
        o.AddComponent<BoxCollider>().size = size;
        if (moving) o.AddComponent<Rigidbody>();
        o.SetActive(true);
    };
    box(Vec3(0, -0.5f, 0), Vec3(10, 1, 10), false);
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 1 are the walls at x -5 and 5, sides 2 and 3 those at z -5 and 5.
        float a = side < 2 ? (side ? 5.0f : -5.0f) : 0;
        float b = side >= 2 ? (side == 3 ? 5.0f : -5.0f) : 0;
        box(Vec3(a, 1.5f, b), side < 2 ? Vec3(0.2f, 3, 10) : Vec3(10, 3, 0.2f), false);
    }
    // Props 0.4 m wide with centres at 0.3 start 0.1 m above the floor and drop onto it in the
    // first steps.
    for (int i = 0; i < 25; ++i)
        box(Vec3((i % 5) * 1.6f - 3.2f, 0.3f, (i / 5) * 1.6f - 3.2f), Vec3(0.4f), true);
    SceneObject& player = world.CreateObject("Player");
    player.SetPosition(Vec3(-4, 0, -4));
    auto& cc = player.AddComponent<CharacterController>();
    cc.radius = 0.3f;
    PhysicsSystem& physics = *world.FindSystem<PhysicsSystem>();
    int frame = 0;
    for (auto _ : state) {
        // One turn takes 400 frames of 0.05 m, a circle of about 3.2 m radius if nothing blocks
        // it. The downward 0.1 presses the player to the floor.
        float t = (frame++ % 400) / 400.0f * 6.283f;
        cc.Move(Vec3(std::cos(t) * 0.05f, -0.1f, std::sin(t) * 0.05f));
        physics.FixedStep(kDt);
    }
}
BENCHMARK(BM_OurRoomStep);

// A house's worth of static geometry, 20 rooms of 20 parts each under their room objects: every
// step looks where each stands, since code may move any of them.
void BM_OurHouseStep(benchmark::State& state) {
    WorldConfig config;
    config.echoLog = false;
    World world(std::move(config));
    SceneObject& house = world.CreateObject("House");
    for (int r = 0; r < 20; ++r) {
        SceneObject& room = world.CreateObject("Room", &house);
        room.SetLocalPosition(Vec3((r % 5) * 8.0f, 0, (r / 5) * 8.0f));
        for (int i = 0; i < 20; ++i) {
            SceneObject& part = world.CreateObject("Part", &room);
            part.SetActive(false);
            // Parts stand relative to their room: part 8 of room 7 is at (1.5, 0.8, 2) in a room
            // at (16, 0, 8), so at (17.5, 0.8, 10) in the world.
            part.SetLocalPosition(Vec3((i % 5) * 1.5f - 3, (i / 5) * 0.8f, (i % 3) * 2.0f - 2));
            part.AddComponent<BoxCollider>().size = Vec3(1.2f, 0.2f, 1.2f);
            part.SetActive(true);
        }
    }
    SceneObject& player = world.CreateObject("Player");
    player.SetPosition(Vec3(1, 3, 1));
    auto& cc = player.AddComponent<CharacterController>();
    PhysicsSystem& physics = *world.FindSystem<PhysicsSystem>();
    for (auto _ : state) {
        cc.Move(Vec3(0.01f, -0.1f, 0));
        physics.FixedStep(kDt);
    }
}
BENCHMARK(BM_OurHouseStep);

}  // namespace

// The pairs refer to benchmarks by name as strings, so renaming a function above means renaming it
// here. The room and house steps have no Bullet counterpart and appear in no ratio.
int main(int argc, char** argv) {
    return RunWithRatios(
        argc, argv,
        {{"step, same bodies: ours / Bullet", "BM_OurStep", "BM_BulletStepSameBodies"},
         {"step, a scene of Bullet's own: ours / Bullet", "BM_OurStep", "BM_BulletStep"},
         {"raycast: ours / Bullet", "BM_OurRaycast", "BM_BulletRaycast"}});
}
