#pragma once
// The ad service: the game's only contact with the ad mediation SDK. An instance, placed on a
// persistent object of the splash scene, sets the SDK up when created (initialise with the
// application key and the four ad units, a banner at the top, one interstitial) and receives the
// SDK's events; screens never hold it, they use the static operations and the static event.
//
// Invariants:
// - The only load requests are the set-up's and one interstitial per interstitial closed; a show
//   with nothing ready does nothing and asks for nothing.
// - RewardedAdReward is process-wide: it starts empty, outlives scene changes and is never cleared;
//   each subscriber removes itself.
// - An instance's SDK handlers stay subscribed while it lives (subscribing again is a no-op in the
//   SDK, so switching it off and on never doubles a reward) and are dropped when it is destroyed,
//   so the SDK never calls into a destroyed instance.
// - The static operations reach the SDK through the engine's AdsSdk service and do nothing when
//   the run has none; the application key goes to the SDK and nowhere else.
#include <string>

#include "monetisation/AdReward.h"
#include "monetisation/AdRewardEvent.h"
#include "platform/ads/AdsEvent.h"
#include "platform/engine/Component.h"

namespace s30 {

class AdsSdk;
class Engine;

class AdsManager : public Component {
public:
    using AdReward = s30::AdReward;

    static constexpr const char* kDefaultAppKey = "5c7b93fa";

    // Raised once each time a rewarded video has earned its reward.
    static inline AdRewardEvent RewardedAdReward;

    std::string appKey = kDefaultAppKey;

    static void ShowInterstitialAd(const Engine& engine);
    static void ShowRewardedAd(const Engine& engine);
    static void DisplayBannerAd(const Engine& engine);
    static void HideBannerAd(const Engine& engine);
    static void DestroyBannerAd(const Engine& engine);

    void InitializePlugin();
    void LoadBannerAd();
    void LoadInterstitialAd();

    // SDK handlers.
    void InterstitialAdClosedEvent();
    void RewardedAdAvailabilityChangeEvent(bool available);
    void RewardedAdRewardEvent(const AdPlacement& placement);

    // Once, before the first Update (when the service is created): the SDK set-up.
    void Start() override;
    // Each time the object is switched on: subscribes the three SDK handlers.
    void OnEnable() override;
    // When the game is paused or resumed (also while a full-screen ad covers it): tells the SDK.
    void OnApplicationPause(bool isPaused) override;
    // When the object is destroyed or its scene unloads: drops the SDK handlers.
    void OnDestroy() override;

private:
    AdsSdk* Sdk() const;
    static AdsSdk* SdkOf(const Engine& engine);

    AdsSubscription closedSubscription;
    AdsSubscription availabilitySubscription;
    AdsSubscription rewardedSubscription;
};

} // namespace s30
