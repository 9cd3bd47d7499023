/*
 * Checks how AdsSubscribers keeps and calls handlers: by event, in the order they were added, one
 * for each owner and event, and removable by the token that Add returns. The fixture's handlers
 * append a name to a shared list, so comparing that list after Raise shows who ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdsSubscribers.h"

namespace s30 {
namespace {

struct AdsSubscribersTest : ::testing::Test {
    AdsSubscribers subscribers;
    std::vector<std::string> calls;
    // Only the addresses of these two matter, as distinct owners; their values are not read.
    int first = 0;
    int second = 0;

    // Captures the name by value, because the handler runs after this call's argument is gone.
    AdsSubscribers::Handler Record(std::string name) {
        return [this, name](const AdsEventArgs&) { calls.push_back(name); };
    }
};

TEST_F(AdsSubscribersTest, HandlersRunOnceEachInSubscriptionOrder) {
    subscribers.Add(AdsEvent::Rewarded, &first, Record("first"));
    subscribers.Add(AdsEvent::Rewarded, &second, Record("second"));
    subscribers.Add(AdsEvent::InterstitialClosed, &first, Record("closed"));
    subscribers.Raise(AdsEvent::Rewarded, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdsSubscribersTest, SubscribingTheSameOwnerAgainChangesNothing) {
    const auto added = subscribers.Add(AdsEvent::Rewarded, &first, Record("first"));
    const auto again = subscribers.Add(AdsEvent::Rewarded, &first, Record("again"));
    EXPECT_TRUE(added.added);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(again.subscription, added.subscription);
    subscribers.Raise(AdsEvent::Rewarded, {});
    // The first handler stays in place; the repeated Add did not swap in its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(AdsSubscribersTest, RemovingByTokenDropsOnlyThatHandler) {
    const auto a = subscribers.Add(AdsEvent::Rewarded, &first, Record("first"));
    subscribers.Add(AdsEvent::Rewarded, &second, Record("second"));
    EXPECT_TRUE(subscribers.Remove(a.subscription));
    EXPECT_FALSE(subscribers.Remove(a.subscription));
    EXPECT_FALSE(subscribers.Remove(AdsSubscription{}));
    subscribers.Raise(AdsEvent::Rewarded, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(subscribers.Count(AdsEvent::Rewarded), 1u);
}

TEST_F(AdsSubscribersTest, AHandlerDroppedDuringARaiseIsNotCalled) {
    // Captured by reference below, since it receives its token only after the first handler has
    // been added.
    AdsSubscription later;
    subscribers.Add(AdsEvent::Rewarded, &first, [&](const AdsEventArgs&) {
        calls.push_back("first");
        subscribers.Remove(later);
        // A handler added while Raise is running must not run in that same raise.
        subscribers.Add(AdsEvent::Rewarded, nullptr, Record("added during the raise"));
    });
    later = subscribers.Add(AdsEvent::Rewarded, &second, Record("second")).subscription;
    subscribers.Raise(AdsEvent::Rewarded, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

} // namespace
} // namespace s30
