#include <gtest/gtest.h>

#include <vector>

#include "platform/window/FramePacer.h"

using platform::window::FramePacer;
using platform::window::PacerClock;

namespace {

// A clock that moves only when told: each frame's work is added by hand, a sleep wakes a set
// time late, and every look at the time while spinning counts as a short busy moment.
class FakeClock : public PacerClock {
  public:
    double Now() override {
        if (inWait) {
            now += kLook;
            spun += kLook;
        }
        return now;
    }
    void SleepUntil(double time) override {
        sleeps.push_back(time);
        if (time > now) now = time + oversleep;
    }

    static constexpr double kLook = 1e-6;  // seconds a look at the clock costs while spinning
    double now = 100;
    double oversleep = 0.00005;
    double spun = 0;
    bool inWait = false;
    std::vector<double> sleeps;
};

struct Frames {
    FakeClock clock;
    FramePacer pacer{1.0 / 60};
    std::vector<double> starts;  // the times the frames were let go

    // One frame of `work` seconds, then the wait for the next.
    void Run(double work) {
        clock.now += work;
        clock.inWait = true;
        pacer.Wait(clock);
        clock.inWait = false;
        starts.push_back(clock.now);
    }
};

TEST(frame_pacer, a_short_frame_sleeps_most_of_the_gap_and_spins_only_its_last_moment) {
    Frames f;
    f.Run(0.001);
    const double spunBefore = f.clock.spun;
    f.Run(0.004);
    ASSERT_EQ(f.clock.sleeps.size(), 1u);
    // About 12.6 ms of the 16.7 ms gap passed: all but the last quarter millisecond asleep.
    EXPECT_LT(f.clock.spun - spunBefore, 0.0003);
    EXPECT_NEAR(f.starts[1] - f.starts[0], 1.0 / 60, 1e-5);
}

TEST(frame_pacer, frames_keep_their_cadence_whatever_each_one_costs) {
    Frames f;
    for (double work : {0.002, 0.010, 0.001, 0.015, 0.005, 0.0, 0.012}) f.Run(work);
    for (size_t i = 1; i < f.starts.size(); ++i) {
        EXPECT_NEAR(f.starts[i] - f.starts[0], i / 60.0, 1e-5) << "frame " << i;
    }
}

TEST(frame_pacer, a_frame_that_runs_over_is_not_waited_for_and_the_next_makes_up_for_it) {
    Frames f;
    f.Run(0.001);
    f.Run(0.020);  // 3.3 ms past its deadline
    f.Run(0.001);
    EXPECT_EQ(f.clock.sleeps.size(), 1u) << "only the last frame had time to sleep";
    EXPECT_NEAR(f.starts[2] - f.starts[0], 2 / 60.0, 1e-5);
}

TEST(frame_pacer, after_a_stall_the_count_starts_again_instead_of_rushing_frames) {
    Frames f;
    f.Run(0.001);
    f.Run(0.5);  // a load, a dragged window
    const double resumed = f.starts.back();
    f.Run(0.001);
    f.Run(0.001);
    EXPECT_NEAR(f.starts[2] - resumed, 1 / 60.0, 1e-5);
    EXPECT_NEAR(f.starts[3] - resumed, 2 / 60.0, 1e-5);
}

}  // namespace
