/*
 * Exercises AdsSdk on simulated time: loads with a latency and the video countdown move only when
 * a test calls Advance, mostly in steps of 1/60 s. The usual path is to load or Init, run 30
 * frames, show, close, then call DeliverEvents. Ad events wait in the SDK until that delivery, and
 * the subscribed handlers then append them to `seen`. Pausing takes a separate path: the handler
 * set in SetUp records into `pauses` as soon as an ad is shown or closed, with no delivery needed.
 * Fills are drawn from seeded generators, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace s30 {
namespace {

// Their order matters to the log test, which expects them joined by commas in this order.
const std::vector<std::string> units{"banner", "interstitial", "rewardedVideo", "offerwall"};
constexpr double frame = 1.0 / 60.0;

struct AdsSdkTest : ::testing::Test {
    AdsSdk sdk{AdsSettings::Windowed(), std::mt19937{30}};
    std::vector<bool> pauses;      // what the application-pause handler was told
    std::vector<std::string> seen; // what the game's handlers received
    // Only its address is used, as the identity under which the handlers are subscribed.
    int owner = 0;

    void SetUp() override {
        sdk.SetApplicationPauseHandler([this](bool paused) { pauses.push_back(paused); });
    }

    // The handlers write to this fixture's `seen` whichever SDK is passed in, so a test with its
    // own instance reads its events from the same place.
    void SubscribeAll(AdsSdk& to) {
        to.SubscribeInterstitialClosed(&owner, [this] { seen.push_back("closed"); });
        to.SubscribeRewardedAvailability(
            &owner, [this](bool available) { seen.push_back(available ? "available" : "unavailable"); });
        to.SubscribeRewarded(&owner, [this](const AdPlacement&) { seen.push_back("rewarded"); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            sdk.Advance(frame);
    }

    // Loads the interstitial and, when it fills, uses it up; returns whether it filled.
    static bool LoadOnce(AdsSdk& on) {
        // Readiness is asked with no Advance in between, so this works only on an SDK with zero
        // latency. Showing and closing a filled ad empties the slot, so the next call measures a
        // new load.
        on.LoadInterstitial();
        const bool ready = on.IsInterstitialReady();
        if (ready) {
            on.ShowInterstitial();
            on.Close();
        }
        return ready;
    }
};

TEST_F(AdsSdkTest, AnInterstitialIsReadyOnceTheLatencyHasPassed) {
    sdk.LoadInterstitial();
    // The latency is 0.5 s, or 30 frames of 1/60 s; after 29 frames about 0.483 s has passed, just
    // short of it.
    Frames(29);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    Frames(1);
    EXPECT_TRUE(sdk.IsInterstitialReady());
}

// The bounds are exact for rates 0 and 1 and loose in between: at 0.5 the mean of 200 loads is 100
// with a standard deviation of about 7, so 70 to 130 allows some four deviations each way.
struct FillCase {
    double fill;
    int atLeast; // of 200 loads
    int atMost;
};

class AdsSdkFillTest : public AdsSdkTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdsSdkFillTest, LoadsFillAtTheSettingsRateAndTheSameSeedFillsTheSameLoads) {
    // Each SDK owns a generator with the same seed, so interleaving their loads must not make
    // their results drift apart. The zero latency is what LoadOnce needs.
    AdsSdk a{{GetParam().fill, 0.0}, std::mt19937{5}};
    AdsSdk b{{GetParam().fill, 0.0}, std::mt19937{5}};
    std::vector<bool> fillsA, fillsB;
    for (int i = 0; i < 200; ++i) {
        fillsA.push_back(LoadOnce(a));
        fillsB.push_back(LoadOnce(b));
    }
    const int filled = int(std::count(fillsA.begin(), fillsA.end(), true));
    EXPECT_GE(filled, GetParam().atLeast);
    EXPECT_LE(filled, GetParam().atMost);
    EXPECT_EQ(fillsA, fillsB);
}

INSTANTIATE_TEST_SUITE_P(Fills, AdsSdkFillTest,
                         ::testing::Values(FillCase{0.0, 0, 0}, FillCase{1.0, 200, 200},
                                           FillCase{0.5, 70, 130}, FillCase{0.1, 5, 40}));

TEST_F(AdsSdkTest, ALoadThatDoesNotFillStaysUnfilled) {
    AdsSdk off{AdsSettings{0.0, 0.5}, std::mt19937{1}};
    off.LoadInterstitial();
    off.Init("5c7b93fa", units);
    // Ten seconds, twenty times the latency, so a late fill cannot be mistaken for none.
    for (int i = 0; i < 600; ++i)
        off.Advance(frame);
    EXPECT_FALSE(off.IsInterstitialReady());
    EXPECT_FALSE(off.IsRewardedVideoAvailable());
    EXPECT_FALSE(off.Overlay().bannerDisplayed);
}

TEST_F(AdsSdkTest, TurningFillOffKeepsTheAdAlreadyLoadedButFillsNoNewLoad) {
    sdk.LoadInterstitial();
    Frames(30);
    // Fill is switched off after the load has finished, so the ad in hand must still be ready and
    // showable.
    sdk.SetFillEnabled(false);
    EXPECT_TRUE(sdk.IsInterstitialReady());
    sdk.ShowInterstitial();
    EXPECT_TRUE(sdk.IsHolding());
    sdk.Close();

    sdk.LoadInterstitial();
    Frames(600);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    sdk.SetFillEnabled(true);
    Frames(60);
    EXPECT_FALSE(sdk.IsInterstitialReady()); // no retry: only a new load can fill
    sdk.LoadInterstitial();
    Frames(30);
    EXPECT_TRUE(sdk.IsInterstitialReady());
}

TEST_F(AdsSdkTest, AShownInterstitialHoldsTheGameUntilClosed) {
    sdk.LoadInterstitial();
    Frames(30);
    EXPECT_FALSE(sdk.IsHolding());
    sdk.ShowInterstitial();
    EXPECT_TRUE(sdk.IsHolding());
    EXPECT_EQ(sdk.Overlay().shown, ShownAd::Interstitial);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    Frames(600); // an interstitial waits for the player however long it takes
    EXPECT_TRUE(sdk.IsHolding());

    EXPECT_TRUE(sdk.Close());
    EXPECT_FALSE(sdk.IsHolding());
    EXPECT_EQ(sdk.Overlay().shown, ShownAd::None);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // With nothing left on screen, a second Close reports false.
    EXPECT_FALSE(sdk.Close());
}

TEST_F(AdsSdkTest, ClosingAnInterstitialDeliversOneClosedEventOnTheNextDelivery) {
    SubscribeAll(sdk);
    sdk.LoadInterstitial();
    Frames(30);
    sdk.ShowInterstitial();
    sdk.Close();
    EXPECT_TRUE(seen.empty());
    sdk.DeliverEvents();
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    // The second delivery shows that the first one emptied the queue.
    sdk.DeliverEvents();
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_FALSE(sdk.IsInterstitialReady()); // used up; the game asks for the next one
}

TEST_F(AdsSdkTest, ARewardedVideoCountsDownThenRewardsThenClosesAndReloads) {
    SubscribeAll(sdk);
    // Init alone starts fetching a rewarded video; no load call is made for it here.
    sdk.Init("5c7b93fa", units);
    Frames(30);
    sdk.DeliverEvents();
    EXPECT_EQ(seen, std::vector<std::string>{"available"});
    ASSERT_TRUE(sdk.IsRewardedVideoAvailable());

    sdk.ShowRewardedVideo();
    EXPECT_EQ(sdk.Overlay().shown, ShownAd::RewardedVideo);
    EXPECT_EQ(sdk.Overlay().countdown, AdsSdk::rewardedVideoSeconds);
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    // The video lasts 300 frames, 5 s, so 299 leave one frame on the countdown; the tolerance
    // absorbs rounding from the repeated subtraction.
    Frames(299);
    EXPECT_TRUE(sdk.IsHolding());
    EXPECT_NEAR(sdk.Overlay().countdown, frame, 1e-9);
    // The video already counts as unavailable while it plays, yet that change is not reported
    // until after the reward.
    sdk.DeliverEvents();
    EXPECT_EQ(seen.size(), 1u); // nothing is earned before the end

    // The last frame ends the video by itself: the hold is released and the game unpaused without
    // a Close.
    Frames(1);
    EXPECT_FALSE(sdk.IsHolding());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    sdk.DeliverEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"available", "rewarded", "unavailable"}));

    Frames(30); // the SDK fetched the next video by itself
    sdk.DeliverEvents();
    EXPECT_EQ(seen.back(), "available");
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST_F(AdsSdkTest, ClosingARewardedVideoWatchesItToItsEndFirst) {
    SubscribeAll(sdk);
    sdk.Init("5c7b93fa", units);
    Frames(30);
    sdk.ShowRewardedVideo();
    // One second of the five has played; Close still grants the reward instead of cancelling it.
    Frames(60);
    EXPECT_TRUE(sdk.Close());
    EXPECT_FALSE(sdk.IsHolding());
    sdk.DeliverEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"available", "rewarded", "unavailable"}));
}

TEST_F(AdsSdkTest, AVideoReloadedAtOnceSendsNoAvailabilityChange) {
    // With no latency the next video is ready as soon as the first closes, so at delivery the
    // availability equals what was last reported and there is no change to send.
    AdsSdk instant{{1.0, 0.0}, std::mt19937{2}};
    SubscribeAll(instant);
    instant.Init("5c7b93fa", units);
    instant.ShowRewardedVideo();
    instant.Close();
    instant.DeliverEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"available", "rewarded"}));
    EXPECT_TRUE(instant.IsRewardedVideoAvailable());
}

TEST_F(AdsSdkTest, AShowWithNothingLoadedOnlyLogsTheCall) {
    sdk.ShowInterstitial();
    sdk.ShowRewardedVideo();
    EXPECT_FALSE(sdk.IsHolding());
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(sdk.Log(), (std::vector<std::string>{"showInterstitial", "showRewardedVideo"}));
}

TEST_F(AdsSdkTest, TheBannerShowsAtTheTopOnceLoadedUntilHiddenOrDestroyed) {
    sdk.LoadBanner(BannerPosition::Top);
    EXPECT_FALSE(sdk.Overlay().bannerDisplayed);
    Frames(30);
    EXPECT_TRUE(sdk.Overlay().bannerDisplayed);
    sdk.HideBanner();
    EXPECT_FALSE(sdk.Overlay().bannerDisplayed);
    sdk.DisplayBanner();
    EXPECT_TRUE(sdk.Overlay().bannerDisplayed);
    sdk.DestroyBanner();
    // Unlike after HideBanner, displaying again brings nothing back, because the loaded banner is
    // gone.
    sdk.DisplayBanner();
    EXPECT_FALSE(sdk.Overlay().bannerDisplayed);
}

TEST_F(AdsSdkTest, TheLogWritesEveryCallAndDeliveredEventInItsExactForm) {
    sdk.Init("5c7b93fa", units);
    sdk.LoadBanner(BannerPosition::Top);
    sdk.LoadInterstitial();
    SubscribeAll(sdk);
    SubscribeAll(sdk); // already subscribed: nothing to log
    sdk.DisplayBanner();
    sdk.HideBanner();
    sdk.DestroyBanner();
    // The result is dropped on purpose: the query itself is logged together with its answer, here
    // false because no frame has run yet.
    sdk.IsInterstitialReady();
    Frames(30);
    sdk.DeliverEvents();
    sdk.IsInterstitialReady();
    sdk.ShowInterstitial();
    // Only this direct call logs a pause; the pause handler run by ShowInterstitial leaves no
    // entry, and neither does Close.
    sdk.OnApplicationPause(true);
    sdk.Close();
    sdk.OnApplicationPause(false);
    sdk.DeliverEvents();
    sdk.IsRewardedVideoAvailable();
    sdk.ShowRewardedVideo();
    sdk.Close();
    sdk.DeliverEvents();

    const std::vector<std::string> expected{
        "init 5c7b93fa banner,interstitial,rewardedVideo,offerwall",
        "loadBanner top",
        "loadInterstitial",
        "subscribe interstitialClosed",
        "subscribe rewardedAvailability",
        "subscribe rewarded",
        "displayBanner",
        "hideBanner",
        "destroyBanner",
        "isInterstitialReady false",
        "event rewardedAvailability true",
        "isInterstitialReady true",
        "showInterstitial",
        "applicationPause true",
        "applicationPause false",
        "event interstitialClosed",
        "isRewardedVideoAvailable true",
        "showRewardedVideo",
        "event rewarded",
        "event rewardedAvailability false",
    };
    EXPECT_EQ(sdk.Log(), expected);
    sdk.ClearLog();
    EXPECT_TRUE(sdk.Log().empty());
}

TEST_F(AdsSdkTest, AnUnsubscribedHandlerIsNoLongerCalled) {
    const AdsSubscription subscription =
        sdk.SubscribeRewarded(&owner, [this](const AdPlacement&) { seen.push_back("rewarded"); });
    EXPECT_EQ(sdk.SubscriberCount(AdsEvent::Rewarded), 1u);
    sdk.Unsubscribe(subscription);
    EXPECT_EQ(sdk.SubscriberCount(AdsEvent::Rewarded), 0u);

    // SubscribeAll is not called here, so the removed handler is the only one that could have
    // written to `seen`.
    sdk.Init("5c7b93fa", units);
    Frames(30);
    sdk.ShowRewardedVideo();
    sdk.Close();
    sdk.DeliverEvents();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sdk.Log().back(), "event rewardedAvailability false"); // delivered, to nobody
}

TEST_F(AdsSdkTest, TheAppKeyIsNeverPrinted) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The whole interstitial cycle runs under capture. The key does appear in the in-memory log's
    // init entry, so what is checked is that nothing copies it to stdout or stderr.
    SubscribeAll(sdk);
    sdk.Init("5c7b93fa", units);
    sdk.LoadInterstitial();
    Frames(30);
    sdk.ShowInterstitial();
    sdk.Close();
    sdk.DeliverEvents();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("5c7b93fa"), std::string::npos);
    EXPECT_EQ(err.find("5c7b93fa"), std::string::npos);
}

} // namespace
} // namespace s30
