/*
 * Checks the subscriber list behind the reward event: the order of calls, what a removal matches,
 * and what happens when the list changes during a raising. Handlers append a label to one shared
 * list, so the order and number of calls can be read from it afterwards. Two int members stand in
 * as the screens that own the handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/AdRewardEvent.h"

namespace s30 {
namespace {

struct AdRewardEventTest : ::testing::Test {
    AdRewardEvent event;
    std::vector<std::string> calls;
    int screenA = 0;
    int screenB = 0;

    AdReward Handler(const int& screen, const char* name) {
        // The address decides the owner, not the value: both ints are 0, so comparing values could
        // not tell A from B.
        const std::string label = std::string(&screen == &screenA ? "A." : "B.") + name;
        return AdReward{&screen, name, [this, label] { calls.push_back(label); }};
    }
};

TEST_F(AdRewardEventTest, RaisingCallsEverySubscriberOnceInTheOrderAdded) {
    event.Add(Handler(screenB, "GetCashReward"));
    event.Add(Handler(screenA, "GetCashReward"));
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.GetCashReward", "A.GetCashReward"}));
}

TEST_F(AdRewardEventTest, RaisingWithNoSubscriberDoesNothing) {
    event.Raise();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(event.Remove(Handler(screenA, "GetCashReward")));
}

TEST_F(AdRewardEventTest, RemovingTakesOutTheLastEntryOfTheSamePairingOnly) {
    event.Add(Handler(screenA, "GetCashReward"));
    event.Add(Handler(screenB, "GetCashReward"));
    event.Add(Handler(screenA, "Other"));
    event.Add(Handler(screenA, "GetCashReward"));

    // A null callback is enough, since only screen and name are matched; the later of A's two
    // entries goes, so A still runs before B.
    EXPECT_TRUE(event.Remove(AdReward{&screenA, "GetCashReward", nullptr}));
    event.Raise();

    EXPECT_EQ(calls, (std::vector<std::string>{"A.GetCashReward", "B.GetCashReward", "A.Other"}));
}

TEST_F(AdRewardEventTest, SubscribersAddedOrRemovedWhileRaisingAffectOnlyTheNextRaising) {
    event.Add(AdReward{&screenA, "GetCashReward", [this] {
                           calls.push_back("A");
                           // B still runs in the raising under way, and Late first runs in the
                           // second one.
                           event.Remove(AdReward{&screenB, "GetCashReward", nullptr});
                           event.Add(Handler(screenA, "Late"));
                       }});
    event.Add(Handler(screenB, "GetCashReward"));

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B.GetCashReward"}));

    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A.Late"}));
}

} // namespace
} // namespace s30
