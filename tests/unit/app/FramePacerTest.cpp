#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace s30 {
namespace {

// Runs frames that each take the given seconds of work and returns when each frame started.
std::vector<double> FrameStarts(int cap, const std::vector<double>& work) {
    FramePacer pacer;
    std::vector<double> starts;
    double now = 10.0;
    for (double seconds : work) {
        starts.push_back(now);
        const double start = now;
        now += seconds;
        now += pacer.WaitBeforeNext(start, now, cap);
    }
    return starts;
}

TEST(FramePacerTest, FramesStartOnTheirSlotsAndAnOverrunIsNotMadeUpForLater) {
    struct Case {
        const char* what;
        int cap;
        std::vector<double> work;
        std::vector<double> starts;
    };
    const Case cases[] = {
        {"no cap", 0, {0.001, 0.002, 0.001}, {10.0, 10.001, 10.003}},
        {"30 a second, quick frames", 30, {0.01, 0.01, 0.01}, {10.0, 10.0 + 1.0 / 30, 10.0 + 2.0 / 30}},
        {"60 a second, quick frames", 60, {0.004, 0.012, 0.001}, {10.0, 10.0 + 1.0 / 60, 10.0 + 2.0 / 60}},
        // Half a slot late: the next frame starts at once and the one after is back on its slot.
        {"a short overrun", 60, {0.025, 0.001, 0.001}, {10.0, 10.025, 10.0 + 2.0 / 60}},
        // Far behind: the slots start again from where the late frame ended.
        {"a long stall", 60, {0.2, 0.001, 0.001}, {10.0, 10.2, 10.2 + 1.0 / 60}},
    };
    for (const Case& c : cases) {
        const std::vector<double> starts = FrameStarts(c.cap, c.work);
        ASSERT_EQ(starts.size(), c.starts.size()) << c.what;
        for (size_t i = 0; i < starts.size(); ++i) {
            EXPECT_NEAR(starts[i], c.starts[i], 1e-9) << c.what << ", frame " << i;
        }
    }
}

TEST(FramePacerTest, ACapSwitchedOffAndOnAgainStartsFresh) {
    FramePacer pacer;
    EXPECT_NEAR(pacer.WaitBeforeNext(0.99, 1.0, 60), 0.99 + 1.0 / 60 - 1.0, 1e-9);
    EXPECT_EQ(pacer.WaitBeforeNext(1.01, 1.02, 0), 0.0);
    EXPECT_NEAR(pacer.WaitBeforeNext(5.0, 5.01, 30), 1.0 / 30 - 0.01, 1e-9);
}

} // namespace
} // namespace s30
