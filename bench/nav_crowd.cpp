// Navigation through our layer against the library's own crowd on the same mesh.
#include <benchmark/benchmark.h>

#include <vector>

#include "QuietWorld.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/nav/NavRuntime.h"
#include "platform/nav/NavSceneInput.h"
#include "platform/nav/NavigationSystem.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void Box(World& w, Vec3 center, Vec3 size) {
    SceneObject& o = w.CreateObject("Box");
    o.SetPosition(center);
    auto& c = o.AddComponent<BoxCollider>();
    c.size = size;
    c.navigationStatic = true;
}

// A wall along z at `x` (or along x at `z` when `alongX`), with 1.2 m doorways at `doors`.
void Wall(World& w, bool alongX, float at, float y0, std::vector<float> doors) {
    float from = -20;
    doors.push_back(21.2f);  // the far end, as a doorway past the wall
    for (float d : doors) {
        const float to = d - 0.6f;
        if (to > from) {
            const float mid = (from + to) / 2, len = to - from;
            Box(w, alongX ? Vec3(mid, y0 + 1.5f, at) : Vec3(at, y0 + 1.5f, mid),
                alongX ? Vec3(len, 3, 0.2f) : Vec3(0.2f, 3, len));
        }
        from = d + 0.6f;
    }
}

// A 40 x 40 m house of two storeys: rooms behind walls with doorways, furniture, a stair of
// 16 steps up to the upper floor, and a roof.
void BuildHouse(World& w) {
    Box(w, {0, -0.1f, 0}, {40, 0.2f, 40});
    // The upper floor at y 3.2 around the stair well (x 14..18, z -17.6..-8).
    Box(w, {-3, 3.1f, 0}, {34, 0.2f, 40});
    Box(w, {19, 3.1f, 0}, {2, 0.2f, 40});
    Box(w, {16, 3.1f, -18.8f}, {4, 0.2f, 2.4f});
    Box(w, {16, 3.1f, 6}, {4, 0.2f, 28});
    Box(w, {0, 6.5f, 0}, {40, 0.2f, 40});
    for (int i = 0; i < 16; ++i) {
        const float h = 0.2f * (i + 1);
        Box(w, {16, h / 2, -8.3f - 0.6f * i}, {3.6f, h, 0.6f});
    }
    for (float y0 : {0.0f, 3.2f}) {
        for (float x : {-20.0f, 20.0f}) Wall(w, false, x, y0, {});
        for (float z : {-20.0f, 20.0f}) Wall(w, true, z, y0, {});
        for (float x : {-10.0f, 0.0f, 10.0f}) Wall(w, false, x, y0, {-15, -5, 5, 15});
        Wall(w, true, 0, y0, {-15, -5, 5, 15});
    }
    // Furniture away from the stair, in a fixed scatter.
    Random random(3);
    for (int i = 0; i < 80; ++i) {
        const float y0 = i % 2 ? 3.2f : 0.0f;
        Vec3 size(random.Range(0.5f, 2.0f), random.Range(0.4f, 1.0f), random.Range(0.5f, 2.0f));
        Vec3 at(random.Range(-19.0f, 12.0f), y0 + size.y / 2, random.Range(-19.0f, 19.0f));
        Box(w, at, size);
    }
}

struct HouseWorld {
    World world{QuietWorld()};
    HouseWorld() {
        world.RegisterScene("House", BuildHouse);
        world.System<NavigationSystem>();
        world.LoadSceneNow("House");
    }
    NavigationSystem& nav() { return world.System<NavigationSystem>(); }
};

void BM_BuildHouseMesh(benchmark::State& state) {
    HouseWorld h;
    nav::NavBuildSettings settings;
    nav::NavSceneInput input = nav::GatherSceneInput(h.world, settings);
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = nav::NavMesh::Build(input.geometry, input.links, settings, error);
        polygons = mesh ? mesh->polygonCount() : -1;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["triangles"] = input.geometry.triangleCount();
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildHouseMesh)->Unit(benchmark::kMillisecond);

// A scene load of the same house: gather, hash, find the mesh in the cache, set up the crowd.
void BM_ReloadHouseFromCache(benchmark::State& state) {
    HouseWorld h;
    for (auto _ : state) h.nav().SceneLoaded();
    state.counters["builds"] = h.nav().buildCount();
}
BENCHMARK(BM_ReloadHouseFromCache)->Unit(benchmark::kMillisecond);

// Start points on the ground floor and destinations across both storeys, in a fixed scatter.
struct Errand {
    Vec3 from, to;
};
std::vector<Errand> Errands(World& world, int n) {
    Random random(11);
    std::vector<Errand> out;
    while (static_cast<int>(out.size()) < n) {
        Vec3 a, b;
        Vec3 pa(random.Range(-18.0f, 18.0f), 0, random.Range(-18.0f, 18.0f));
        Vec3 pb(random.Range(-18.0f, 18.0f), random.Range(0, 2) * 3.2f,
                random.Range(-18.0f, 18.0f));
        if (Navigation::SamplePosition(world, pa, 2, a) &&
            Navigation::SamplePosition(world, pb, 2, b)) {
            out.push_back({a, b});
        }
    }
    return out;
}

// Our frame: link holders checked, objects followed, settings and destinations handed over,
// one crowd update, results taken back into the objects.
void BM_AgentsFrameOurLayer(benchmark::State& state) {
    HouseWorld h;
    const auto errands = Errands(h.world, static_cast<int>(state.range(0)));
    std::vector<NavAgent*> agents;
    for (const auto& e : errands) {
        SceneObject& o = h.world.CreateObject("Agent");
        o.SetPosition(e.from);
        agents.push_back(&o.AddComponent<NavAgent>());
    }
    h.nav().StepAgents(kFrame);
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(errands[i].to);
    std::vector<bool> outbound(agents.size(), true);
    for (auto _ : state) {
        h.nav().StepAgents(kFrame);
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vec3& goal = outbound[i] ? errands[i].to : errands[i].from;
            if (glm::distance(agents[i]->object().position(), goal) < 0.5f) {
                outbound[i] = !outbound[i];
                agents[i]->SetDestination(outbound[i] ? errands[i].to : errands[i].from);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentsFrameOurLayer)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// The library's crowd alone on the same mesh, with the same agents and errands.
void BM_AgentsFrameRawCrowd(benchmark::State& state) {
    HouseWorld h;
    const auto errands = Errands(h.world, static_cast<int>(state.range(0)));
    nav::NavRuntime& rt = *h.nav().runtime();
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(nav::kMaxCrowdAgents, nav::kMaxCrowdAgentRadius, &rt.mesh->detour());
    *crowd->getEditableFilter(0) = rt.current;
    dtCrowdAgentParams p{};
    p.radius = 0.35f;
    p.height = 1.8f;
    p.maxAcceleration = 8;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const float extents[3] = {4, 4, 4};
    auto request = [&](int idx, const Vec3& goal) {
        dtPolyRef ref = 0;
        float pt[3];
        rt.query->findNearestPoly(&goal.x, extents, &rt.current, &ref, pt);
        crowd->requestMoveTarget(idx, ref, pt);
    };
    std::vector<int> ids;
    for (const auto& e : errands) ids.push_back(crowd->addAgent(&e.from.x, &p));
    for (size_t i = 0; i < ids.size(); ++i) request(ids[i], errands[i].to);
    std::vector<bool> outbound(ids.size(), true);
    for (auto _ : state) {
        crowd->update(kFrame, nullptr);
        for (size_t i = 0; i < ids.size(); ++i) {
            const Vec3& goal = outbound[i] ? errands[i].to : errands[i].from;
            if (glm::distance(nav::ToVec3(crowd->getAgent(ids[i])->npos), goal) < 0.5f) {
                outbound[i] = !outbound[i];
                request(ids[i], outbound[i] ? errands[i].to : errands[i].from);
            }
        }
    }
    dtFreeCrowd(crowd);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentsFrameRawCrowd)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// The console's walk: from a ground-floor corner to the far upper-floor corner, up the stair.
void BM_PathAcrossTheHouse(benchmark::State& state) {
    HouseWorld h;
    std::vector<Vec3> corners;
    for (auto _ : state) {
        Navigation::CalculatePath(h.world, {-18, 0, 18}, {-18, 3.2f, -18}, corners);
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathAcrossTheHouse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
