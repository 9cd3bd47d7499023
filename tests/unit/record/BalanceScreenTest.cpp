/*
 * Checks how balance screens show the stored Gold and Cash and how they credit a rewarded ad.
 * Showing a panel runs OnEnable, which writes the texts and subscribes to
 * AdsManager::RewardedAdReward; raising that event makes each subscriber add 500 Cash and refresh
 * its text. The event is static and outlives each test's engine, so the tests also watch that
 * hidden and destroyed screens leave no subscription behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "monetisation/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"
#include "record/BalanceScreen.h"
#include "record/PlayerRecord.h"

namespace s30 {
namespace {

// A screen with the main menu's order: balances, then subscribe when shown; unsubscribe when hidden.
class ShownBalanceScreen : public BalanceScreen {
public:
    void OnEnable() override {
        const PreferenceStore& prefs = *engine().Get<PreferenceStore>();
        UpdateGold(PlayerRecord::Gold(prefs));
        UpdateCash(PlayerRecord::Cash(prefs));
        Subscribe();
    }
    void OnDisable() override { Unsubscribe(); }
};

// Subscribes once and never unsubscribes, as a faulty screen would.
class ForgetfulScreen : public BalanceScreen {
public:
    void Start() override { Subscribe(); }
};

struct BalanceScreenTest : ::testing::Test {
    Engine engine;
    MemoryPreferenceStore prefs;

    void SetUp() override {
        // A leftover subscriber would be called by this test's Raise and spoil its Cash totals, so
        // the test stops here and blames an earlier one.
        ASSERT_TRUE(AdsManager::RewardedAdReward.Empty()) << "an earlier test left a subscriber";
        engine.Provide<PreferenceStore>(&prefs);
        engine.RegisterScene(0, "Menu", [](Scene& scene) {
            GameObject& canvas = scene.CreateRoot("Canvas");
            for (const char* name : {"MenuUI", "SettingMenu"}) {
                GameObject& panel = canvas.AddChild(name);
                // The panel is made inactive before the screen is added, so OnEnable waits until a
                // test shows the panel, by which time both text pointers are set.
                panel.SetActive(false);
                auto& screen = panel.AddComponent<ShownBalanceScreen>();
                screen.gold = &panel.AddChild("gold").AddComponent<Text>();
                screen.cash = &panel.AddChild("cash").AddComponent<Text>();
            }
        });
        engine.LoadSceneNow(0);
    }

    // Canvas is the first root, so the roots that later tests add are not searched. The result is
    // dereferenced unchecked: the name has to exist below Canvas.
    GameObject& Panel(const char* name) { return *engine.scene().Roots()[0]->FindDescendant(name); }
    std::string TextOf(const char* panel, const char* field) {
        return Panel(panel).FindDescendant(field)->GetComponent<Text>()->text;
    }
};

TEST_F(BalanceScreenTest, ShowingAScreenWritesTheStoredBalances) {
    PlayerRecord::SetGold(prefs, 1200);
    PlayerRecord::SetCash(prefs, -3);
    Panel("MenuUI").SetActive(true);
    EXPECT_EQ(TextOf("MenuUI", "gold"), "1200");
    EXPECT_EQ(TextOf("MenuUI", "cash"), "-3");
}

TEST_F(BalanceScreenTest, ARewardCreditsEachShownScreenOnceInTheOrderTheySubscribed) {
    PlayerRecord::SetGold(prefs, 7);
    // SettingMenu is shown first although it was built second, so the texts tell subscription
    // order apart from scene order.
    Panel("SettingMenu").SetActive(true);
    Panel("MenuUI").SetActive(true);
    ASSERT_EQ(AdsManager::RewardedAdReward.Count(), 2u);

    AdsManager::RewardedAdReward.Raise();

    // Each credit reads Cash back after its own write: the first subscriber saw 500, the second 1000.
    EXPECT_EQ(PlayerRecord::Cash(prefs), 1000);
    EXPECT_EQ(TextOf("SettingMenu", "cash"), "500");
    EXPECT_EQ(TextOf("MenuUI", "cash"), "1000");
    EXPECT_EQ(TextOf("MenuUI", "gold"), "7");
    EXPECT_EQ(PlayerRecord::Gold(prefs), 7);
}

// The cash text still reads 0 from when the panel was shown; nothing keeps the reward for the next
// time.
TEST_F(BalanceScreenTest, ARewardRaisedWhileNoScreenIsShownIsLost) {
    Panel("MenuUI").SetActive(true);
    Panel("MenuUI").SetActive(false);
    EXPECT_TRUE(AdsManager::RewardedAdReward.Empty());

    AdsManager::RewardedAdReward.Raise();

    EXPECT_EQ(PlayerRecord::Cash(prefs), 0);
    EXPECT_EQ(TextOf("MenuUI", "cash"), "0");
}

// MenuUI subscribes, leaves and subscribes again around SettingMenu's own subscription. One
// subscriber must remain, and the single credit takes MenuUI from 0 to 500.
TEST_F(BalanceScreenTest, HidingAScreenRemovesOnlyItsOwnSubscription) {
    Panel("MenuUI").SetActive(true);
    Panel("SettingMenu").SetActive(true);
    Panel("MenuUI").SetActive(false);
    Panel("MenuUI").SetActive(true);
    Panel("SettingMenu").SetActive(false);
    ASSERT_EQ(AdsManager::RewardedAdReward.Count(), 1u);

    AdsManager::RewardedAdReward.Raise();

    EXPECT_EQ(TextOf("MenuUI", "cash"), "500");
    EXPECT_EQ(TextOf("SettingMenu", "cash"), "0");
}

TEST_F(BalanceScreenTest, ADestroyedScreenNoLongerReceivesRewards) {
    GameObject& faulty = engine.scene().CreateRoot("Faulty");
    faulty.AddComponent<ForgetfulScreen>();
    // The subscription is made in Start, which runs with the frame, so a frame has to pass before
    // the count is checked.
    engine.Frame(1.0 / 60.0);
    ASSERT_EQ(AdsManager::RewardedAdReward.Count(), 1u);

    engine.Destroy(faulty);
    // The second frame lets the destruction take effect. ForgetfulScreen has no unsubscribing
    // code, so the removal has to come from what it inherits.
    engine.Frame(1.0 / 60.0);

    EXPECT_TRUE(AdsManager::RewardedAdReward.Empty());
    AdsManager::RewardedAdReward.Raise();
    EXPECT_EQ(PlayerRecord::Cash(prefs), 0);
}

TEST_F(BalanceScreenTest, ACreditWithoutTextsStillStoresTheReward) {
    GameObject& bare = engine.scene().CreateRoot("Bare");
    auto& screen = bare.AddComponent<ShownBalanceScreen>();
    // Called directly, with gold and cash never assigned: the credit must cope without texts and
    // still write the record.
    screen.GetCashReward();
    EXPECT_EQ(PlayerRecord::Cash(prefs), 500);
    // Hiding runs OnDisable, so no subscription is left for the check in the next SetUp.
    bare.SetActive(false);
}

} // namespace
} // namespace s30
