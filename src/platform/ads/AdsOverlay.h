#pragma once
// What the ad SDK has on screen, for the UI layer to draw: the banner in the top strip, and at most
// one full-screen ad (an interstitial with its close button, or a rewarded video counting down).
namespace s30 {

enum class ShownAd { None, Interstitial, RewardedVideo };

struct AdsOverlay {
    ShownAd shown = ShownAd::None;
    double countdown = 0.0; // seconds the rewarded video has left; 0 otherwise
    bool bannerDisplayed = false;
};

} // namespace s30
