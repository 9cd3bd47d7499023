// A game action's writes as one commit: what a run that ends inside, between or after the commits
// of a transaction leaves in the record, and what a transaction that cannot be saved does.
#include "RecordTestSupport.h"

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PrefTransaction.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace s30::test {
namespace {

class RecordTransaction : public RecordFixtureBase, public testing::Test {
protected:
    // Gold 100 and Weapon2 "Locked" saved before each case; a purchase sets 40 and "Unlocked".
    void SetUp() override {
        Open();
        Store().SetInt("Gold", 100);
        Store().SetString("Weapon2", "Locked");
        Close();
    }
};

// How far a purchase gets before the process ends without closing the store, as a kill would. The
// child process opens the record itself: a connection never crosses a fork.
enum class Reached { InsideTheTransaction, InsideANestedOneThatEnded, AfterASafePointInside, AfterTheCommit };

struct Ending {
    const char* what;
    Reached reached;
    bool applied; // whether the reopened record holds the purchase
};

class RecordTransactionEnding : public RecordTransaction, public testing::WithParamInterface<Ending> {};

TEST_P(RecordTransactionEnding, LeavesTheActionWhollyAppliedOrNotAtAll) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferenceStore store(dir.Path(), {[](const std::string&) {}});
        {
            PrefTransaction purchase(store);
            store.SetInt("Gold", 40);
            // Reads inside the transaction see its own writes at once.
            if (store.GetInt("Gold", 0) != 40) {
                _exit(3);
            }
            {
                PrefTransaction nested(store);
                store.SetString("Weapon2", "Unlocked");
            }
            if (GetParam().reached == Reached::AfterASafePointInside) {
                store.SafePoint();
            }
            if (GetParam().reached != Reached::AfterTheCommit) {
                _exit(0);
            }
        }
        _exit(store.WriteFailures() == 0 ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    Open();
    EXPECT_TRUE(messages.empty()) << messages.front();
    const bool applied = GetParam().applied;
    EXPECT_EQ(Store().GetInt("Gold", 0), applied ? 40 : 100);
    EXPECT_EQ(Store().GetString("Weapon2", ""), applied ? "Unlocked" : "Locked");
}

INSTANTIATE_TEST_SUITE_P(Endings, RecordTransactionEnding,
                         testing::Values(Ending{"inside", Reached::InsideTheTransaction, false},
                                         Ending{"nested", Reached::InsideANestedOneThatEnded, false},
                                         Ending{"safePoint", Reached::AfterASafePointInside, false},
                                         Ending{"committed", Reached::AfterTheCommit, true}),
                         [](const testing::TestParamInfo<Ending>& named) {
                             return std::string(named.param.what);
                         });

TEST_F(RecordTransaction, OneThatCannotBeSavedStaysInMemoryAndIsSavedWholeLater) {
    Open();
    {
        FileSizeLimit full(0);
        PrefTransaction purchase(Store());
        Store().SetInt("Gold", 40);
        Store().SetString("Weapon2", "Unlocked");
    }

    // One failed commit, one message naming what was kept; the run goes on with the purchase.
    EXPECT_EQ(Store().WriteFailures(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Gold, Weapon2"), std::string::npos) << messages[0];
    EXPECT_EQ(Store().GetInt("Gold", 0), 40);
    EXPECT_EQ(Store().GetString("Weapon2", ""), "Unlocked");

    // The next commit that succeeds saves the whole purchase with its own write.
    Store().SetString("Music", "Off");
    Reopen();
    EXPECT_EQ(Store().GetInt("Gold", 0), 40);
    EXPECT_EQ(Store().GetString("Weapon2", ""), "Unlocked");
    EXPECT_EQ(Store().GetString("Music", "On"), "Off");
}

TEST(MemoryStoreTransaction, CountsOneCommitPerOutermostTransactionThatWrote) {
    MemoryPreferenceStore store;
    store.SetInt("Gold", 1);
    EXPECT_EQ(store.Commits(), 1u);
    {
        PrefTransaction outer(store);
        store.SetInt("Gold", 2);
        {
            PrefTransaction inner(store);
            store.SetInt("Cash", 3);
        }
        EXPECT_EQ(store.Commits(), 1u);
        EXPECT_EQ(store.GetInt("Cash", 0), 3);
    }
    EXPECT_EQ(store.Commits(), 2u);
    { PrefTransaction empty(store); }
    EXPECT_EQ(store.Commits(), 2u);
}

} // namespace
} // namespace s30::test
