// What the neighbour costs per frame in a small two-storey house: patrolling, chasing a player
// who keeps moving (a new destination every frame), and choosing a patrol point.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/GamePlayParts.h"
#include "content/Scenes.h"
#include "flow/GameManager.h"
#include "neighbour/NeighbourAi.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

void Box(World& w, Vec3 centre, Vec3 size) {
    SceneObject& o = w.CreateObject("Box");
    o.SetPosition(centre);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.navigationStatic = true;
}

// Room A on the ground, eight steps up to room B; the player far off, so no catch happens.
void BuildHouse(World& w) {
    Box(w, {0, -0.1f, 0}, {10, 0.2f, 8});
    for (int i = 0; i < 8; ++i) {
        float top = 0.25f * (i + 1);
        Box(w, {5.25f + 0.5f * i, top / 2, 0}, {0.5f, top, 2});
    }
    Box(w, {13, 1.9f, 0}, {8, 0.2f, 8});
    SceneObject& p = w.CreateObject("Player");
    p.SetTag("Player");
    p.SetPosition({13, 2, 3});
    content::BuildNeighbour(w).SetPosition({-3, 0, 0});
}

struct HouseRun {
    World world{Config()};
    NeighbourAi* ai = nullptr;
    SceneObject* player = nullptr;

    static WorldConfig Config() {
        WorldConfig c;
        c.echoLog = false;
        return c;
    }
    HouseRun() {
        content::CreateRunServices(world);
        world.RegisterScene("House", BuildHouse);
        world.LoadSceneNow("House");
        ai = world.FindComponent<NeighbourAi>();
        player = world.Find("Player");
        world.Step(kFrame);
    }
};

void BM_PatrolFrame(benchmark::State& state) {
    HouseRun run;
    run.ai->chase_Distance = 0.5f;
    for (auto _ : state) run.world.Step(kFrame);
}
BENCHMARK(BM_PatrolFrame);

// The player circles room B out of reach; every chase frame renews the destination.
void BM_ChaseFrame(benchmark::State& state) {
    HouseRun run;
    run.ai->chase_Distance = 100;
    run.ai->current_Chase_Distance = 100;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.05f;
        run.player->SetPosition({13 + 2.5f * std::cos(angle), 2, 2.5f * std::sin(angle)});
        run.world.Step(kFrame);
    }
}
BENCHMARK(BM_ChaseFrame);

void BM_SetNewRandomDestination(benchmark::State& state) {
    HouseRun run;
    for (auto _ : state) run.ai->SetNewRandomDestination();
}
BENCHMARK(BM_SetNewRandomDestination);

}  // namespace

BENCHMARK_MAIN();
