/*
 * Checks that a log with a limit keeps its latest entries in the order they were added, and that a
 * limit of 0 keeps them all. Fill adds the numbers from 1 up, so the values left in the log show
 * which entries were dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EntryLog.h"

namespace s30 {
namespace {

std::vector<int> Fill(EntryLog<int>& log, int count) {
    for (int i = 1; i <= count; ++i) {
        log.Add(i);
    }
    return log.Entries();
}

TEST(EntryLog, KeepsEverythingOrTheLatestEntriesInOrder) {
    const struct {
        std::size_t limit;
        int added;
        std::vector<int> kept;
    } cases[] = {
        {0, 5, {1, 2, 3, 4, 5}}, {3, 2, {1, 2}}, {3, 3, {1, 2, 3}}, {3, 7, {5, 6, 7}}, {1, 4, {4}},
    };
    for (const auto& c : cases) {
        EntryLog<int> log;
        log.KeepLatest(c.limit);
        EXPECT_EQ(Fill(log, c.added), c.kept) << "limit " << c.limit << ", " << c.added << " added";
    }
}

TEST(EntryLog, ALimitSetLaterDropsTheOldestAndClearEmpties) {
    EntryLog<int> log;
    Fill(log, 10);
    // The limit trims what is already held, ten entries down to 7 to 10, and goes on holding:
    // adding 11 pushes out 7.
    log.KeepLatest(4);
    EXPECT_EQ(log.Entries(), (std::vector<int>{7, 8, 9, 10}));
    log.Add(11);
    EXPECT_EQ(log.Entries(), (std::vector<int>{8, 9, 10, 11}));
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace s30
