/*
 * Exercises the in-game ads panel, which has picture slots rotating every five seconds of game
 * time and a card that changes with each showing. The slots' counters belong to the panel, while
 * the card's counter is static and carries over between panels and scenes. Tests load a scene with
 * the chosen parts, let time pass or hide and show the panel, and then compare sprite names or the
 * store pages opened by taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionScene.h"
#include "monetisation/InGameAds.h"
#include "scenes/PromotionPanels.h"

namespace s30 {
namespace {

using testing::kPage;
using Lines = std::vector<std::string>;

struct InGameAdsTest : ::testing::Test {
    testing::PromotionScene run;
    InGameAds* panel = nullptr;

    // The card counter is static, so it is reset on both sides of a test; otherwise the first card
    // would depend on which tests ran before.
    void SetUp() override { InGameAds::adId = 0; }
    void TearDown() override { InGameAds::adId = 0; }

    void Load(InGameAdsParts parts = {}) {
        run.AddScene(0, [this, parts](GameObject& screen) { panel = &BuildInGameAdsPanel(screen, parts); });
        run.engine.LoadSceneNow(0);
    }
    // The objects' names do not follow the slot numbers: slots 1, 2 and 3 are Icon1, Icon3 and
    // Icon4.
    Lines Slots() const { return {run.SpriteOf("Icon1"), run.SpriteOf("Icon3"), run.SpriteOf("Icon4")}; }
    void ShowAgain() {
        panel->gameObject().SetActive(false);
        panel->gameObject().SetActive(true);
    }
};

TEST_F(InGameAdsTest, CardsFollowOneAnotherAcrossShowingsAndScenes) {
    // Two scenes, each with its own panel, share the one card counter.
    run.AddScene(1, [this](GameObject& screen) { panel = &BuildInGameAdsPanel(screen); });
    Load();
    Lines cards{run.SpriteOf("Card")};
    ShowAgain();
    cards.push_back(run.SpriteOf("Card"));
    run.engine.LoadScene(1);
    run.Run(1.0 / 60.0);
    cards.push_back(run.SpriteOf("Card"));
    ShowAgain();
    cards.push_back(run.SpriteOf("Card"));
    // Coming back builds a new panel for scene 0, yet the cards go on from where scene 1 left
    // them.
    run.engine.LoadScene(0);
    run.Run(1.0 / 60.0);
    cards.push_back(run.SpriteOf("Card"));
    EXPECT_EQ(cards, (Lines{"Ad1", "Ad2", "Ad3", "Ad4", "Ad1"}));
    // A showing displays card adId + 1 and moves the counter on, so the fifth showing from 0 is
    // Ad1 again and leaves 1.
    EXPECT_EQ(InGameAds::adId, 1);
    EXPECT_TRUE(run.Object("ad").activeSelf());
}

TEST_F(InGameAdsTest, SlotsRotateEveryFiveSecondsFromTheLaidOutPictures) {
    Load();
    struct Step {
        double seconds; // since the last step
        Lines pictures; // slots 1, 2 and 3
    };
    // Slot 1 swaps between Icon1 and Icon2 and slot 2 between Icon3 and Icon4, while slot 3 runs
    // through all four: from the laid-out Icon4 it goes to Icon2, Icon3, Icon4 and Icon1.
    const Step steps[] = {
        {0.0, {"Icon1", "Icon3", "Icon4"}}, {4.9, {"Icon1", "Icon3", "Icon4"}},
        {0.1, {"Icon2", "Icon4", "Icon2"}}, {5.0, {"Icon1", "Icon3", "Icon3"}},
        {5.0, {"Icon2", "Icon4", "Icon4"}}, {5.0, {"Icon1", "Icon3", "Icon1"}},
    };
    double elapsed = 0.0;
    for (const Step& step : steps) {
        run.Run(step.seconds);
        elapsed += step.seconds;
        EXPECT_EQ(Slots(), step.pictures) << "after " << elapsed << " s";
    }
}

TEST_F(InGameAdsTest, ATapOpensTheGameOfThePictureShownNotOfTheSlotsName) {
    struct Case {
        double seconds; // after showing
        const char* slot;
        const char* opened;
    };
    // The object Icon4 shows Icon4 at 0 s, Icon2 at 5 s and Icon3 at 10 s, so the same slot opens
    // three different games.
    const Case cases[] = {
        {0.0, "Icon1", "promo.one"},  {0.0, "Icon4", "promo.four"}, {5.0, "Icon1", "promo.two"},
        {5.0, "Icon3", "promo.four"}, {5.0, "Icon4", "promo.two"},  {10.0, "Icon4", "promo.three"},
    };
    for (const Case& c : cases) {
        testing::PromotionScene fresh;
        fresh.AddScene(0, [](GameObject& screen) { BuildInGameAdsPanel(screen); });
        fresh.engine.LoadSceneNow(0);
        fresh.Run(c.seconds);
        fresh.Tap(c.slot);
        EXPECT_EQ(fresh.Opened(), Lines{kPage + c.opened}) << c.slot << " after " << c.seconds << " s";
    }
}

TEST_F(InGameAdsTest, PlayNowOpensTheCardsGameAndHidesTheCard) {
    // Must be set before Load, since loading shows the panel and that showing picks the card: 2
    // gives Ad3 and the third game of the list.
    InGameAds::adId = 2;
    Load();
    ASSERT_EQ(run.SpriteOf("Card"), "Ad3");
    run.Tap("PlayNow");
    EXPECT_EQ(run.Opened(), Lines{kPage + "promo.three"});
    EXPECT_FALSE(run.Object("ad").activeSelf());
    EXPECT_EQ(panel->packageId, "promo.three");
}

TEST_F(InGameAdsTest, TryLaterHidesTheCardAndOpensNothing) {
    Load();
    run.Tap("TryLater");
    EXPECT_FALSE(run.Object("ad").activeSelf());
    EXPECT_TRUE(run.Opened().empty());
    EXPECT_EQ(panel->packageId, "");
}

TEST_F(InGameAdsTest, WidgetsWithOtherNamesOpenNothing) {
    Load();
    for (const char* name : {"Card", "Icons", "InGameAds"}) {
        // Calls the handler directly, because Tap would need a Button on the object.
        panel->OnClick(run.Object(name));
    }
    EXPECT_TRUE(run.Opened().empty());
    EXPECT_TRUE(run.Object("ad").activeSelf());
}

TEST_F(InGameAdsTest, APanelWithOnlySlotThreeRotatesItAndNeverShowsACard) {
    Load({.icon1 = false, .icon2 = false, .icon3 = true, .card = false});
    EXPECT_FALSE(run.Exists("ad"));
    EXPECT_FALSE(run.Exists("Icon1"));
    Lines pictures;
    for (int step = 0; step < 4; ++step) {
        run.Run(InGameAds::kSwitchSeconds);
        pictures.push_back(run.SpriteOf("Icon4"));
    }
    EXPECT_EQ(pictures, (Lines{"Icon2", "Icon3", "Icon4", "Icon1"}));
    ShowAgain();
    // Without a card neither the first showing nor the second moves the shared counter, so panels
    // with a card elsewhere lose no turn.
    EXPECT_EQ(InGameAds::adId, 0);
}

TEST_F(InGameAdsTest, NothingRotatesWhileTheGameIsPaused) {
    Load();
    run.engine.SetTimeScale(0.0f);
    run.Run(20.0);
    EXPECT_EQ(Slots(), (Lines{"Icon1", "Icon3", "Icon4"}));
    run.engine.SetTimeScale(1.0f);
    // The paused 20 s count for nothing: a full wait is still due, and it brings exactly one step.
    run.Run(InGameAds::kSwitchSeconds);
    EXPECT_EQ(Slots(), (Lines{"Icon2", "Icon4", "Icon2"}));
}

TEST_F(InGameAdsTest, ShowingAgainRestartsTheWaitAndKeepsTheCounters) {
    Load();
    run.Run(7.0); // one step, then 2 s into the next wait
    ShowAgain();
    run.Run(4.9); // the old wait would have ended 3 s after showing again
    EXPECT_EQ(Slots(), (Lines{"Icon2", "Icon4", "Icon2"}));
    run.Run(0.1);
    // These are the pictures of the second step of an unbroken rotation, so the counters were
    // kept; starting over would have given the first step's Icon2, Icon4, Icon2 again.
    EXPECT_EQ(Slots(), (Lines{"Icon1", "Icon3", "Icon3"}));
    run.Run(InGameAds::kSwitchSeconds); // a second chain would have stepped twice by now
    EXPECT_EQ(Slots(), (Lines{"Icon2", "Icon4", "Icon4"}));
}

TEST_F(InGameAdsTest, CountersSetOutOfRangeStillShowOneOfTheFourPictures) {
    Load();
    // Counters outside the range come out as the slot's first picture: 9 gives Icon1 and -3 gives
    // Icon3. Slot 3's 4 and the card's 7 likewise give Icon1 and Ad1 instead of reaching past the
    // fourth picture.
    panel->icon1Id = 9;
    panel->icon2Id = -3;
    panel->icon3Id = 4;
    InGameAds::adId = 7;
    run.Run(InGameAds::kSwitchSeconds);
    EXPECT_EQ(Slots(), (Lines{"Icon1", "Icon3", "Icon1"}));
    ShowAgain();
    EXPECT_EQ(run.SpriteOf("Card"), "Ad1");
}

} // namespace
} // namespace s30
