// The engine core against the plainest C++ doing the same work.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "QuietWorld.h"
#include "RatioReporter.h"
#include "content/Scenes.h"
#include "platform/World.h"

using namespace platform;

// Counts heap allocations, so a run can show that resuming sequences allocates nothing.
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t n) {
    // Relaxed order is enough: the count orders no other memory, it only has to lose no increment
    // when several threads allocate.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes must still yield a non-null pointer, while malloc(0) may return
    // null and would then be taken for exhaustion. Asking for one byte keeps the two cases apart.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so both forms of delete must hand it back to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kFrame = 1.0f / 60;

class Ticker : public Behaviour<Ticker> {
  public:
    static constexpr const char* kClassName = "Ticker";
    static void Describe(ClassBuilder<Ticker>&) {}
    int ticks = 0;
    void Update() { ++ticks; }
    TimedSequence Forever() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

// A component whose only work is its sequence: it has no per-frame step of its own.
class Waiter : public Behaviour<Waiter> {
  public:
    static constexpr const char* kClassName = "Waiter";
    static void Describe(ClassBuilder<Waiter>&) {}
    int ticks = 0;
    // Virtual so that a plain loop can pay one dispatch for the same increment that a resumed
    // sequence makes.
    virtual void Tick() { ++ticks; }
    // Never finishes: each resume adds one tick and suspends again, so its frame lives until the
    // holder destroys it.
    TimedSequence Forever() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    TimedSequence Sleep() {
        co_await Wait{1e6};
        ++ticks;
    }
};

// An iteration is one whole world step, so the step's fixed cost is shared among the components
// and weighs more per item at 100 than at 10000.
void BM_FrameDispatch(benchmark::State& state) {
    World world(QuietWorld());
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("T").AddComponent<Ticker>();
    // One untimed step keeps first-frame work out of the figure.
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameDispatch)->Arg(100)->Arg(1000)->Arg(10000);

// The same components in the same world, stepped by a plain loop of virtual calls.
void BM_PlainVirtualLoop(benchmark::State& state) {
    World world(QuietWorld());
    std::vector<Component*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back(&world.CreateObject("T").AddComponent<Ticker>());
    }
    for (auto _ : state) {
        for (Component* o : objects) o->RunUpdate();
        // Makes the compiler treat the tick counts as observed, so it can't merge the increments
        // of successive passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ResumeSequences(benchmark::State& state) {
    World world(QuietWorld());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& t = world.CreateObject("S").AddComponent<Waiter>();
        t.StartSequence(t.Forever());
    }
    // Two steps before the count is read, so that allocations made in starting up are not charged
    // to the steady frames.
    world.Step(kFrame);
    world.Step(kFrame);
    long before = gAllocations.load();
    for (auto _ : state) world.Step(kFrame);
    // An average over the timed frames: 5 allocations in 1000 frames would show as 0.005, and only
    // 0 means none at all.
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeSequences)->Arg(10000);

// One virtual dispatch for each of the same components that carry the sequences.
void BM_PlainDispatchForSequences(benchmark::State& state) {
    World world(QuietWorld());
    std::vector<Waiter*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        auto& t = world.CreateObject("S").AddComponent<Waiter>();
        // The sequences are started but the world is never stepped, so the timed loop pays for
        // Tick alone.
        t.StartSequence(t.Forever());
        objects.push_back(&t);
    }
    for (auto _ : state) {
        for (Waiter* o : objects) o->Tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainDispatchForSequences)->Arg(10000);

// 10,000 sequences in a long wait: a frame passes them over without resuming any.
void BM_WaitingSequences(benchmark::State& state) {
    World world(QuietWorld());
    for (int i = 0; i < state.range(0); ++i) {
        auto& t = world.CreateObject("S").AddComponent<Waiter>();
        t.StartSequence(t.Sleep());
    }
    // Brings the sequences to their wait before timing starts.
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingSequences)->Arg(10000);

// The same coroutines resumed by a bare loop over their handles: what resuming costs by itself.
void BM_BareCoroutineResume(benchmark::State& state) {
    World world(QuietWorld());
    std::vector<TimedSequence::Handle> handles;
    SequenceClock clock;
    for (int i = 0; i < state.range(0); ++i) {
        auto& t = world.CreateObject("S").AddComponent<Waiter>();
        // Release gives up the sequence's hold on the coroutine, so the handles are destroyed by
        // hand below. The clock is set before the first resume and must outlive the last. The
        // world must too, since each coroutine writes to its Waiter.
        TimedSequence::Handle h = t.Forever().Release();
        h.promise().clock = &clock;
        handles.push_back(h);
    }
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareCoroutineResume)->Arg(10000);

void BM_LoadGamePlayScene(benchmark::State& state) {
    World world(QuietWorld());
    content::RegisterScenes(world);
    content::CreateRunServices(world);
    for (auto _ : state) {
        // The figure covers the load and the first frame after it, repeated in one world.
        world.LoadSceneNow("GamePlay");
        world.Step(kFrame);
    }
    state.counters["objects"] = static_cast<double>(world.objects().size());
}
BENCHMARK(BM_LoadGamePlayScene)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry gives a label, the numerator and the denominator: 300 over 200 prints 1.500. The
    // names must match what the reporter builds, function name, slash and argument, so a renamed
    // benchmark or a changed Arg drops its ratio without a message.
    return RunWithRatios(argc, argv,
                         {{"sequences: scheduler / bare resume", "BM_ResumeSequences/10000",
                           "BM_BareCoroutineResume/10000"},
                          {"per-frame steps: frame / plain virtual loop", "BM_FrameDispatch/10000",
                           "BM_PlainVirtualLoop/10000"}});
}
