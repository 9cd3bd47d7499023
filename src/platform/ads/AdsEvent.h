#pragma once
// The events the ad SDK raises to the game, and what they carry.
#include <cstdint>
#include <string>
#include <string_view>

namespace s30 {

enum class AdsEvent { InterstitialClosed, RewardedAvailability, Rewarded };

// As the SDK log writes it: "interstitialClosed", "rewardedAvailability", "rewarded".
std::string_view AdsEventName(AdsEvent event);

// The network's record of an earned reward; the game does not look at it.
struct AdPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
};

// What one delivery passes to handlers: the availability for RewardedAvailability, the placement
// for Rewarded.
struct AdsEventArgs {
    bool available = false;
    const AdPlacement* placement = nullptr;
};

// Names one subscription so its subscriber can drop it; id 0 names none.
struct AdsSubscription {
    std::uint64_t id = 0;
    bool operator==(const AdsSubscription&) const = default;
};

} // namespace s30
