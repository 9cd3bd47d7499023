/*
 * Passes ad requests to the engine's AdsSdk service, which is looked up anew on each call, so
 * nothing here holds a pointer to it. Start issues the initialisation and the first loads, while
 * OnEnable subscribes the member handlers and keeps the tokens that OnDestroy hands back. A closed
 * interstitial leads to the next load request. An earned reward travels from the instance's
 * handler to the process-wide event, where screens pick it up.
 */
#include "monetisation/AdsManager.h"

#include <vector>

#include "platform/ads/AdsSdk.h"
#include "platform/engine/Engine.h"

namespace s30 {

namespace {
// The SDK's ad units, in the order it is initialised with them; the offerwall is never shown.
const std::vector<std::string> kAdUnits{"banner", "interstitial", "rewardedVideo", "offerwall"};
} // namespace

AdsSdk* AdsManager::SdkOf(const Engine& engine) {
    return engine.Get<AdsSdk>();
}

AdsSdk* AdsManager::Sdk() const {
    return SdkOf(engine());
}

void AdsManager::ShowInterstitialAd(const Engine& engine) {
    if (AdsSdk* sdk = SdkOf(engine); sdk && sdk->IsInterstitialReady()) {
        sdk->ShowInterstitial();
    }
}

void AdsManager::ShowRewardedAd(const Engine& engine) {
    if (AdsSdk* sdk = SdkOf(engine); sdk && sdk->IsRewardedVideoAvailable()) {
        sdk->ShowRewardedVideo();
    }
}

void AdsManager::DisplayBannerAd(const Engine& engine) {
    if (AdsSdk* sdk = SdkOf(engine)) {
        sdk->DisplayBanner();
    }
}

void AdsManager::HideBannerAd(const Engine& engine) {
    if (AdsSdk* sdk = SdkOf(engine)) {
        sdk->HideBanner();
    }
}

void AdsManager::DestroyBannerAd(const Engine& engine) {
    if (AdsSdk* sdk = SdkOf(engine)) {
        sdk->DestroyBanner();
    }
}

void AdsManager::InitializePlugin() {
    if (AdsSdk* sdk = Sdk()) {
        sdk->Init(appKey, kAdUnits);
    }
}

void AdsManager::LoadBannerAd() {
    if (AdsSdk* sdk = Sdk()) {
        sdk->LoadBanner(BannerPosition::Top);
    }
}

void AdsManager::LoadInterstitialAd() {
    if (AdsSdk* sdk = Sdk()) {
        sdk->LoadInterstitial();
    }
}

void AdsManager::InterstitialAdClosedEvent() {
    LoadInterstitialAd();
}

// Availability is not cached, because ShowRewardedAd asks the SDK at the moment of showing.
void AdsManager::RewardedAdAvailabilityChangeEvent(bool /*available*/) {}

// The placement is ignored: every subscriber is called whichever placement earned the reward.
void AdsManager::RewardedAdRewardEvent(const AdPlacement& /*placement*/) {
    if (!RewardedAdReward.Empty()) {
        RewardedAdReward.Raise();
    }
}

void AdsManager::Start() {
    // The key and ad units must reach the SDK before the first load requests.
    InitializePlugin();
    LoadBannerAd();
    LoadInterstitialAd();
}

void AdsManager::OnEnable() {
    AdsSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    // The lambdas capture this, so their tokens are kept for OnDestroy to drop before the instance
    // is gone.
    closedSubscription = sdk->SubscribeInterstitialClosed(this, [this] { InterstitialAdClosedEvent(); });
    availabilitySubscription = sdk->SubscribeRewardedAvailability(
        this, [this](bool available) { RewardedAdAvailabilityChangeEvent(available); });
    rewardedSubscription = sdk->SubscribeRewarded(
        this, [this](const AdPlacement& placement) { RewardedAdRewardEvent(placement); });
}

void AdsManager::OnApplicationPause(bool isPaused) {
    if (AdsSdk* sdk = Sdk()) {
        sdk->OnApplicationPause(isPaused);
    }
}

void AdsManager::OnDestroy() {
    if (AdsSdk* sdk = Sdk()) {
        for (AdsSubscription subscription :
             {closedSubscription, availabilitySubscription, rewardedSubscription}) {
            sdk->Unsubscribe(subscription);
        }
    }
    // The tokens are reset even when there is no SDK, so none outlives its subscription here.
    closedSubscription = availabilitySubscription = rewardedSubscription = {};
}

} // namespace s30
