/*
 * Checks that a TimedSequence which co_awaits other sequences resumes in the frame where the
 * awaited one ends, halts with the time scale, and goes when its component's sequences are stopped
 * or its object is destroyed. Teller records each beat with the world's time; the tests start
 * Scene, step the world frame by frame and look at the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"

using namespace platform;

namespace {

// A quarter, like the waits of 1 and 0.5, is exact in binary, so rounding cannot push the end of a
// wait into a neighbouring frame.
constexpr float kFrame = 0.25f;  // a frame a quarter of a second long keeps the waits readable

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

// A story beat told as one sequence that waits out smaller ones, as the levels tell theirs.
class Teller : public Behaviour<Teller> {
  public:
    static constexpr const char* kClassName = "Teller";
    static void Describe(ClassBuilder<Teller>&) {}
    std::vector<std::string> told;

    void Say(const std::string& what) {
        told.push_back(what + "@" + std::to_string(world().time().time));
    }
    TimedSequence Shot(std::string name, float seconds) {
        Say(name + " on");
        co_await Wait{seconds};
        Say(name + " off");
    }
    // The bare co_return makes this a coroutine that ends without waiting, so it costs no frame.
    TimedSequence Instant(std::string name) {
        Say(name);
        co_return;
    }
    TimedSequence Scene() {
        co_await Shot("one", 1);
        co_await Instant("between");
        co_await Shot("two", 0.5f);
        co_await Nested();
        Say("end");
    }
    TimedSequence Nested() {
        co_await NextFrame{};
        co_await Shot("three", 0.5f);
    }
};

struct NestedSequences : ::testing::Test {
    World world{Quiet()};
    Teller& teller = world.CreateObject("Teller").AddComponent<Teller>();
};

}  // namespace

TEST_F(NestedSequences, a_sequence_that_waits_on_others_goes_on_as_each_ends_in_the_same_frame) {
    world.Step(kFrame);
    teller.StartSequence(teller.Scene());
    // Scene starts at 0.25 and needs 1 + 0.5 + one frame + 0.5 = 2.25 seconds; twelve frames give
    // 3.
    for (int i = 0; i < 12; ++i) world.Step(kFrame);
    const std::vector<std::string> expected = {
        "one on@0.250000",  "one off@1.250000",  "between@1.250000",   "two on@1.250000",
        "two off@1.750000", "three on@2.000000", "three off@2.500000", "end@2.500000"};
    EXPECT_EQ(teller.told, expected);
}

TEST_F(NestedSequences, a_nest_stands_still_at_time_scale_zero_and_ends_with_its_object) {
    world.Step(kFrame);
    teller.StartSequence(teller.Scene());
    world.SetTimeScale(0);
    for (int i = 0; i < 20; ++i) world.Step(kFrame);
    EXPECT_EQ(teller.told.size(), 1u);
    world.SetTimeScale(1);
    // Five frames are 1.25 seconds: the first shot's wait takes four, and the fifth falls inside
    // the second's 0.5.
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    ASSERT_EQ(teller.told.size(), 4u);  // into the second shot
    world.Destroy(teller.object());
    for (int i = 0; i < 12; ++i) world.Step(kFrame);
    EXPECT_EQ(world.Find("Teller"), nullptr);
}

TEST_F(NestedSequences, stopping_the_sequences_of_a_component_ends_the_whole_nest) {
    world.Step(kFrame);
    teller.StartSequence(teller.Scene());
    world.Step(kFrame);
    teller.StopAllSequences();
    for (int i = 0; i < 12; ++i) world.Step(kFrame);
    // Just "one on": its "off" and whatever Scene would say later stay unsaid.
    EXPECT_EQ(teller.told.size(), 1u);
}
