/*
 * Runs a short complete path through the engine: register a scene, load it, step it three times,
 * and find by object name that the component's Update ran once per step.
 */
#include <gtest/gtest.h>

#include "platform/World.h"

using namespace platform;

namespace {
class Counter : public Behaviour<Counter> {
public:
    static constexpr const char* kClassName = "Counter";
    static void Describe(ClassBuilder<Counter>& c) { c.Field("updates", &Counter::updates); }
    int updates = 0;
    void Update() { ++updates; }
};
}  // namespace

TEST(Smoke, counts_updates) {
    World w;
    w.RegisterScene("S", [](World& w) { w.CreateObject("A").AddComponent<Counter>(); });
    w.LoadSceneNow("S");
    for (int i = 0; i < 3; ++i) w.Step(1.0f / 60);
    EXPECT_EQ(w.Find("A")->GetComponent<Counter>()->updates, 3);
}
