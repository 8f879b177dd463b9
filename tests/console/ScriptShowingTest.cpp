#include <gtest/gtest.h>

#include "app/ScriptShowing.h"

using app::ScriptShowing;

// Times are seconds of wall time, given by the test: which frames a script's window draws.
TEST(ScriptShowing, the_first_frame_is_drawn_then_one_a_gap_or_a_frames_cost_after_the_last) {
    struct Case {
        const char* what;
        double drawStart, drawEnd;  // the last drawn frame
        double now;
        bool draws;
    };
    const Case cases[] = {
        {"a cheap frame, within the gap", 0, 0.02, 0.2, false},
        {"a cheap frame, a gap after", 0, 0.02, 0.27, true},
        {"a dear frame, a gap after but not its cost", 0, 0.4, 0.7, false},
        {"a dear frame, its cost after", 0, 0.4, 0.8, true},
    };
    for (const Case& c : cases) {
        ScriptShowing showing(0.25);
        EXPECT_TRUE(showing.Draws(c.drawStart)) << c.what;
        showing.Drew(c.drawStart, c.drawEnd);
        EXPECT_EQ(showing.Draws(c.now), c.draws) << c.what;
    }
}
