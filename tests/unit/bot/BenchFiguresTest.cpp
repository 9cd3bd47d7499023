// What the benchmarks print: nearest-rank percentiles, the peak resident memory and the mission
// argument.
#include <gtest/gtest.h>

#include <cmath>

#include "app/CommandLine.h"
#include "app/bench/BenchmarkRun.h"
#include "app/bench/FrameSamples.h"
#include "app/bench/MissionBench.h"
#include "app/bench/PeakMemory.h"

namespace s30 {
namespace {

// Nearest rank takes the value at ceil(p / 100 * n) in sorted order. With ten values, p = 11 gives
// ceil(1.1) = 2 and so the value 2, and p = 50 gives the measured 5, not 5.5.
TEST(FrameSamples, PercentilesAreMeasuredValuesByNearestRank) {
    FrameSamples empty;
    EXPECT_EQ(empty.Median(), 0.0);
    EXPECT_EQ(empty.Max(), 0.0);

    FrameSamples stats;
    for (int v : {7, 1, 10, 3, 5, 2, 9, 4, 8, 6}) {
        stats.Add(v);
    }
    const struct {
        double p, value;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {50, 5}, {99, 10}, {100, 10}, {250, 10}, {NAN, 5}};
    // The rank stays within the data: 0 takes the first value, 250 the last, and NaN gives the
    // same value as 50.
    for (const auto& c : cases) {
        EXPECT_EQ(stats.Percentile(c.p), c.value) << c.p;
    }
    EXPECT_EQ(stats.Max(), 10.0);
}

// The figure comes from the VmHWM line alone and is divided by 1024: 2048 kB gives 2.0. Another
// unit, a negative number or no number gives no value instead of a wrong one.
TEST(PeakMemory, ReadsTheHighWaterMark) {
    const struct {
        const char* status;
        std::optional<double> megabytes;
    } cases[] = {
        {"Name:\tstrike30\nVmPeak:\t  900 kB\nVmHWM:\t   2048 kB\nVmRSS:\t 1024 kB\n", 2.0},
        {"VmHWM: 512 kB", 0.5},
        {"VmRSS:\t1024 kB\n", std::nullopt},
        {"VmHWM:\t12 MB\n", std::nullopt},
        {"VmHWM:\t-4 kB\n", std::nullopt},
        {"VmHWM:\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PeakMemory::Parse(c.status), c.megabytes) << c.status;
    }
    EXPECT_GT(PeakMemory::ResidentMegabytes(), 0.0);
}

// Everything after the equals sign has to be a number from 1 to 30, so 5x is refused as a whole
// rather than read as 5.
TEST(MissionBench, TakesMissionsOneToThirty) {
    const struct {
        const char* spec;
        std::optional<int> mission;
    } cases[] = {{"mission=1", 1},
                 {"mission=30", 30},
                 {"mission=0", std::nullopt},
                 {"mission=31", std::nullopt},
                 {"mission=", std::nullopt},
                 {"mission=5x", std::nullopt},
                 {"render", std::nullopt},
                 {"mission=-3", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(MissionBench::ParseMission(c.spec), c.mission) << c.spec;
    }
}

// An empty refusal means the run may go ahead. A mission or a campaign needs headless mode, render
// needs a window, and a campaign cannot be joined with a mission; an unknown name such as frames
// is refused.
TEST(BenchmarkRun, RefusesRunsThatCannotBeMadeBeforeAnythingIsSetUp) {
    const struct {
        bool headless;
        const char* bench;
        bool campaign;
        bool refused;
    } cases[] = {
        {true, "", false, false},          {false, "", false, false},
        {true, "mission=7", false, false}, {false, "mission=7", false, true},
        {true, "mission=31", false, true}, {false, "render", false, false},
        {true, "render", false, true},     {true, "frames", false, true},
        {true, "", true, false},           {false, "", true, true},
        {true, "mission=2", true, true},
    };
    for (const auto& c : cases) {
        CommandLine cl;
        cl.headless = c.headless;
        cl.bench = c.bench;
        cl.campaign = c.campaign;
        EXPECT_EQ(!BenchmarkRun::Refusal(cl).empty(), c.refused)
            << c.headless << " " << c.bench << " " << c.campaign;
    }
}

} // namespace
} // namespace s30
