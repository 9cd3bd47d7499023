/*
 * Runs the promotion icon, which steps through four pictures on game time and opens a store page
 * when tapped. The tests pick the picture by letting time pass or by swapping the sprite by hand,
 * then read the opened addresses from the recording URL opener. The tapped page follows the
 * picture on show, and a picture that belongs to no game falls back to the game chosen last. The
 * closing test puts the icon beside the ads panel to check that both build their addresses alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionScene.h"
#include "monetisation/GamePromotion.h"
#include "monetisation/InGameAds.h"
#include "scenes/PromotionPanels.h"

namespace s30 {
namespace {

using testing::kPage;
using Lines = std::vector<std::string>;

struct GamePromotionTest : ::testing::Test {
    testing::PromotionScene run;
    GamePromotion* promotion = nullptr;

    void Load() {
        run.AddScene(0, [this](GameObject& screen) { promotion = &BuildGamePromotionIcon(screen); });
        run.engine.LoadSceneNow(0);
    }
    void LayOut(const char* spritePath) {
        run.Object("icon").GetComponent<Image>()->sprite = run.assets.Sprite(spritePath);
    }
};

TEST_F(GamePromotionTest, TheIconStepsThroughTheFourGamesEveryThreeSeconds) {
    Load();
    Lines pictures{run.SpriteOf("icon")};
    run.Run(2.9);
    pictures.push_back(run.SpriteOf("icon"));
    run.Run(0.1);
    // The picture is read before time runs on, so the samples fall at 3, 6, 9 and 12 s; the fourth
    // step wraps round to Icon1.
    for (int step = 0; step < 4; ++step) {
        pictures.push_back(run.SpriteOf("icon"));
        run.Run(GamePromotion::kStepSeconds);
    }
    EXPECT_EQ(pictures, (Lines{"Icon1", "Icon1", "Icon2", "Icon3", "Icon4", "Icon1"}));
}

TEST_F(GamePromotionTest, ATapBeforeTheFirstChangeOpensTheGameOfTheLaidOutPicture) {
    struct Case {
        const char* laidOut;
        std::string opened;
    };
    const Case cases[] = {
        {"Graphics/Icon1", kPage + "icon.one"},
        {"Graphics/Icon3", kPage + "icon.three"},
        // Not a promoted game's picture, and nothing chosen yet: the store with an empty id.
        {"Graphics/UI/White", kPage},
        {"Graphics/GamesPromotion/Ads/Ad2", kPage},
    };
    for (const Case& c : cases) {
        // Each case has a run of its own, because a game chosen in one case would be opened by the
        // unknown picture of the next.
        testing::PromotionScene fresh;
        fresh.AddScene(0, [](GameObject& screen) { BuildGamePromotionIcon(screen); });
        fresh.engine.LoadSceneNow(0);
        fresh.Object("icon").GetComponent<Image>()->sprite = fresh.assets.Sprite(c.laidOut);
        fresh.Tap("icon");
        EXPECT_EQ(fresh.Opened(), Lines{c.opened}) << c.laidOut;
    }
}

TEST_F(GamePromotionTest, AnUnknownPictureOpensTheGameChosenLast) {
    Load();
    run.Run(GamePromotion::kStepSeconds);
    run.Tap("icon");
    LayOut("Graphics/UI/White");
    run.Tap("icon");
    EXPECT_EQ(run.Opened(), (Lines{kPage + "icon.two", kPage + "icon.two"}));
}

TEST_F(GamePromotionTest, NothingChangesWhileTheGameIsPaused) {
    Load();
    run.engine.SetTimeScale(0.0f);
    // At time scale 1 these 12 s would bring four steps and end on Icon1 again, so the id alone
    // could not tell; the test relies on scale 0 giving no game time at all.
    run.Run(12.0);
    EXPECT_EQ(run.SpriteOf("icon"), "Icon1");
    EXPECT_EQ(promotion->iconId, 1);
}

TEST_F(GamePromotionTest, HidingEndsTheSteppingAndShowingGoesOnFromThePictureShownLast) {
    Load();
    run.Run(4.0);
    promotion->gameObject().SetActive(false);
    // Had the stepping gone on while hidden, the changes at 6, 9 and 12 s would have led to Icon1.
    run.Run(9.0);
    EXPECT_EQ(run.SpriteOf("icon"), "Icon2");
    promotion->gameObject().SetActive(true);
    run.Run(GamePromotion::kStepSeconds);
    EXPECT_EQ(run.SpriteOf("icon"), "Icon3");
}

// Store pages from both controllers: the configured address, the details path and the identifier
// percent-encoded, whatever the identifier holds.
TEST(PromotionStorePageTest, IdentifiersArePercentEncodedAfterTheConfiguredStore) {
    struct Case {
        std::string store;
        std::string id;
        std::string url;
    };
    // Between them the cases cover a store address with and without a trailing slash, which must
    // not be doubled, and one with a port and a path, which must be kept. A space becomes %20, and
    // the dot, underscore and tilde stay as they are.
    const Case cases[] = {
        {"https://store.test", "a b&c\"d'e", "https://store.test/store/apps/details?id=a%20b%26c%22d%27e"},
        {"https://store.test/", "x=1?#/y", "https://store.test/store/apps/details?id=x%3D1%3F%23%2Fy"},
        {"https://apps.example:8443/shop", "com.game_1~v",
         "https://apps.example:8443/shop/store/apps/details?id=com.game_1~v"},
    };
    for (const Case& c : cases) {
        InGameAds::adId = 0;
        testing::PromotionScene run;
        run.config.storeAddress = c.store;
        // With the same id in all four places, the expected address does not depend on which
        // picture is up.
        run.config.promotionList = {c.id, c.id, c.id, c.id};
        run.config.iconPromotionList = {c.id, c.id, c.id, c.id};
        run.AddScene(0, [](GameObject& screen) {
            BuildInGameAdsPanel(screen);
            BuildGamePromotionIcon(screen);
        });
        run.engine.LoadSceneNow(0);
        run.Tap("Icon1");
        run.Tap("PlayNow");
        run.Tap("icon");
        EXPECT_EQ(run.Opened(), (Lines{c.url, c.url, c.url})) << c.id;
    }
    InGameAds::adId = 0;
}

} // namespace
} // namespace s30
