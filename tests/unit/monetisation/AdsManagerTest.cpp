/*
 * Drives the ad service through a running engine and reads the results from the SDK's log, the
 * engine's clocks and a probe component. Scene 0 holds the service, which is kept across scene
 * loads, and the probe, which goes with its scene. The first frame starts the SDK and the second
 * delivers its first availability event, so most tests run two frames before they act. A shown ad
 * holds the game until it is closed or played out, and what follows from its end reaches the game
 * in a later frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "monetisation/AdsManager.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/ads/AdsSdk.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {
namespace {

using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60.0;

// A game object that counts its updates and records what the pause notifications told it.
class GameProbe : public Component {
public:
    int updates = 0;
    std::vector<bool> pauses;
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The runtime is declared after the SDK, audio and engine it is built on, so it is destroyed
// before them.
struct AdsManagerTest : ::testing::Test {
    // Loads answer at once, so each step below is one frame apart.
    AdsSdk sdk{AdsSettings{1.0, 0.0}, std::mt19937{30}};
    NullAudioBackend backend;
    AudioSystem audio{backend};
    Engine engine;
    std::unique_ptr<AdsRuntime> runtime;
    GameObject* service = nullptr;
    GameProbe* game = nullptr;
    Lines rewards;

    void SetUp() override {
        // The reward event is static and outlives the fixture, so a subscriber left behind would
        // run in the next test with a dangling fixture pointer.
        ASSERT_TRUE(AdsManager::RewardedAdReward.Empty()) << "an earlier test left a subscriber";
        engine.Provide<AdsSdk>(&sdk);
        runtime = std::make_unique<AdsRuntime>(engine, sdk, &audio);
        engine.RegisterScene(0, "Splash", [this](Scene& scene) {
            service = &scene.CreateRoot("AdsManager");
            service->AddComponent<AdsManager>();
            engine.DontDestroyOnLoad(*service);
            game = &scene.CreateRoot("Game").AddComponent<GameProbe>();
        });
        engine.RegisterScene(1, "Menu", [](Scene& scene) { scene.CreateRoot("Canvas"); });
        engine.LoadSceneNow(0);
    }

    void TearDown() override {
        // Remove takes out one entry per call and a test may subscribe twice under the same pair,
        // so this repeats until it finds none.
        while (AdsManager::RewardedAdReward.Remove(AdReward{this, "Reward", nullptr})) {
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(kFrame);
        }
    }
    // The mark is a log size taken earlier, so only entries written since then are compared.
    Lines LogFrom(std::size_t mark) const { return Lines(sdk.Log().begin() + long(mark), sdk.Log().end()); }
    void SubscribeReward(const char* label) {
        AdsManager::RewardedAdReward.Add(
            AdReward{this, "Reward", [this, label] { rewards.push_back(label); }});
    }
};

TEST_F(AdsManagerTest, CreatingTheServiceSetsTheSdkUpAfterSubscribingItsHandlers) {
    // The handlers are in place as soon as the scene is loaded, before any frame and so before
    // init, and no early event can be missed.
    EXPECT_EQ(sdk.Log(), (Lines{"subscribe interstitialClosed", "subscribe rewardedAvailability",
                                "subscribe rewarded"}));
    Frames(1); // Start: the set-up
    Frames(1); // the video fetched at init is reported a frame later
    EXPECT_EQ(LogFrom(3), (Lines{"init 5c7b93fa banner,interstitial,rewardedVideo,offerwall",
                                 "loadBanner top", "loadInterstitial", "event rewardedAvailability true"}));
}

TEST_F(AdsManagerTest, ShowingAnInterstitialWithNoneReadyDoesNothingAndRequestsNone) {
    // Fill goes off before the first frame, so the interstitial requested at the start finds
    // nothing to load.
    sdk.SetFillEnabled(false);
    Frames(2);
    const std::size_t mark = sdk.Log().size();
    AdsManager::ShowInterstitialAd(engine);
    // A full second of frames would bring a late request or a delayed showing into the log.
    Frames(60);
    EXPECT_EQ(LogFrom(mark), (Lines{"isInterstitialReady false"}));
    EXPECT_FALSE(runtime->CoversGame());
}

TEST_F(AdsManagerTest, ClosingAnInterstitialRequestsExactlyOneMore) {
    Frames(2);
    const std::size_t mark = sdk.Log().size();
    AdsManager::ShowInterstitialAd(engine);
    EXPECT_TRUE(runtime->CoversGame());
    ASSERT_TRUE(sdk.Close());
    // One frame would do for the close to arrive; the others would expose a second
    // loadInterstitial.
    Frames(30);
    EXPECT_EQ(LogFrom(mark),
              (Lines{"isInterstitialReady true", "showInterstitial", "applicationPause true",
                     "applicationPause false", "event interstitialClosed", "loadInterstitial"}));
}

TEST_F(AdsManagerTest, NoGameTimePassesWhileAnInterstitialIsShown) {
    Frames(2);
    const double gameTime = engine.time();
    const double realTime = engine.unscaledTime();
    const int updates = game->updates;

    AdsManager::ShowInterstitialAd(engine);
    Frames(30);

    // Exact equality is meant: a held frame adds nothing to game time, while the unscaled clock
    // gains 30 / 60 = 0.5 s.
    EXPECT_EQ(engine.time(), gameTime);
    EXPECT_DOUBLE_EQ(engine.unscaledTime(), realTime + 0.5);
    EXPECT_EQ(game->updates, updates);
    EXPECT_EQ(game->pauses, (std::vector<bool>{true}));
    EXPECT_TRUE(audio.AllPaused());

    sdk.Close();
    Frames(1);
    // Exactly one frame is added after the close, so the half second spent under the ad is not
    // caught up.
    EXPECT_DOUBLE_EQ(engine.time(), gameTime + kFrame);
    EXPECT_EQ(game->updates, updates + 1);
    EXPECT_EQ(game->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(audio.AllPaused());
}

TEST_F(AdsManagerTest, ARewardRunsBothSubscribersOnceInSubscriptionOrder) {
    Frames(2);
    SubscribeReward("first");
    SubscribeReward("second");
    AdsManager::ShowRewardedAd(engine);
    ASSERT_TRUE(runtime->CoversGame());
    // 300 frames of 1/60 s make the 5 s, so the video ends in the last of them.
    Frames(300); // the five-second video plays out
    EXPECT_TRUE(rewards.empty()) << "the reward reaches the game the frame after the video ends";
    Frames(1);
    EXPECT_EQ(rewards, (Lines{"first", "second"}));
    Frames(60);
    EXPECT_EQ(rewards.size(), 2u);
}

TEST_F(AdsManagerTest, SwitchingTheServiceOffAndOnDoesNotRaiseOneRewardTwice) {
    Frames(2);
    service->SetActive(false);
    service->SetActive(true);
    // A subscription left over from before the switch would make this 2, and one video would then
    // credit the player twice.
    EXPECT_EQ(sdk.SubscriberCount(AdsEvent::Rewarded), 1u);
    SubscribeReward("credit");
    AdsManager::ShowRewardedAd(engine);
    sdk.Close(); // watched to its end
    Frames(2);
    EXPECT_EQ(rewards, (Lines{"credit"}));
}

TEST_F(AdsManagerTest, ADestroyedServiceLeavesNoHandlerWithTheSdk) {
    Frames(2);
    engine.Destroy(*service);
    Frames(1);
    for (AdsEvent event :
         {AdsEvent::InterstitialClosed, AdsEvent::RewardedAvailability, AdsEvent::Rewarded}) {
        EXPECT_EQ(sdk.SubscriberCount(event), 0u) << AdsEventName(event);
    }
    // The static operations still reach the SDK, but a close no longer asks for the next interstitial.
    SubscribeReward("credit");
    AdsManager::ShowInterstitialAd(engine);
    sdk.Close();
    AdsManager::ShowRewardedAd(engine);
    sdk.Close();
    // The mark is taken after both closes, so the log shows just what the frames deliver: the two
    // events, with no loadInterstitial after them. The rewards stay empty because it is the
    // service's own handler that raises the reward event.
    const std::size_t mark = sdk.Log().size();
    Frames(2);
    EXPECT_EQ(LogFrom(mark), (Lines{"event interstitialClosed", "event rewarded"}));
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdsManagerTest, ASceneLoadRequestedBeforeAnAdAppearsStillHappensThatFrame) {
    Frames(2);
    // The load is only requested here and carried out in the next frame, which the ad already
    // covers; holding the game must not hold back the scene change.
    engine.LoadScene(1);
    AdsManager::ShowInterstitialAd(engine);
    Frames(1);
    EXPECT_EQ(engine.buildIndex(), 1);
    EXPECT_TRUE(runtime->CoversGame());
    game = nullptr; // unloaded with its scene
    sdk.Close();
}

TEST(AdsManagerWithoutSdkTest, TheStaticOperationsDoNothingWhenTheRunHasNoSdk) {
    Engine engine;
    AdsManager::ShowInterstitialAd(engine);
    AdsManager::ShowRewardedAd(engine);
    AdsManager::DisplayBannerAd(engine);
    AdsManager::HideBannerAd(engine);
    AdsManager::DestroyBannerAd(engine);
    // With no SDK there is no ad to cover the game, so nothing may be left holding the frames.
    EXPECT_FALSE(engine.framesHeldNow());
}

} // namespace
} // namespace s30
