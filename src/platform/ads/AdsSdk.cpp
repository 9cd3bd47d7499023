/*
 * Simulates three ad slots, each an AdLoad, plus one full-screen ad at a time. Requests start a
 * slot loading, Advance runs its latency down, and ResolveDue draws whether it fills. Showing an
 * ad empties its slot and tells the pause handler at once, while news for subscribers goes into a
 * queue that DeliverEvents empties later. The rewarded slot refills itself after Init and after
 * each video, and its availability is queued only when it differs from what was last reported.
 */
#include "platform/ads/AdsSdk.h"

#include <algorithm>
#include <cmath>

namespace s30 {

namespace {
// Subtracting frame times from 5 seconds can leave a tiny remainder, which would otherwise keep
// the video up one frame longer.
constexpr double countdownTolerance = 1e-6;

const char* Bool(bool value) {
    return value ? "true" : "false";
}
} // namespace

AdsSdk::AdsSdk(AdsSettings settings, std::mt19937 random) : settings(settings), random(random) {}

void AdsSdk::Init(std::string_view appKey, const std::vector<std::string>& units) {
    std::string line = "init " + std::string(appKey);
    // A space precedes the first unit and commas the later ones, so units a and b are logged as
    // "init key a,b".
    for (std::size_t i = 0; i < units.size(); ++i)
        line += (i == 0 ? " " : ",") + units[i];
    Write(std::move(line));
    // Mediation SDKs fetch rewarded videos on their own once the unit is initialised.
    if (std::find(units.begin(), units.end(), "rewardedVideo") != units.end() &&
        rewarded.Begin(settings.latency))
        ResolveDue();
}

void AdsSdk::LoadBanner(BannerPosition position) {
    Write(position == BannerPosition::Top ? "loadBanner top" : "loadBanner bottom");
    // A banner already loading or ready is left alone, though the request is still logged. With
    // latency 0 the load is due immediately and resolves within this call.
    if (banner.Begin(settings.latency))
        ResolveDue();
}

void AdsSdk::DisplayBanner() {
    Write("displayBanner");
    bannerHidden = false;
}

void AdsSdk::HideBanner() {
    Write("hideBanner");
    bannerHidden = true;
}

void AdsSdk::DestroyBanner() {
    Write("destroyBanner");
    banner.Reset();
    // Clears the hidden flag as well, so a banner loaded later shows without a DisplayBanner call.
    bannerHidden = false;
}

void AdsSdk::LoadInterstitial() {
    Write("loadInterstitial");
    if (interstitial.Begin(settings.latency))
        ResolveDue();
}

bool AdsSdk::IsInterstitialReady() {
    const bool ready = interstitial.IsReady();
    Write(std::string("isInterstitialReady ") + Bool(ready));
    return ready;
}

void AdsSdk::ShowInterstitial() {
    Write("showInterstitial");
    if (!interstitial.IsReady() || shown != ShownAd::None)
        return;
    // The slot is emptied before the ad goes up, so the game can already load the next
    // interstitial while this one is on screen.
    interstitial.Reset();
    Show(ShownAd::Interstitial);
}

bool AdsSdk::IsRewardedVideoAvailable() {
    const bool available = rewarded.IsReady();
    Write(std::string("isRewardedVideoAvailable ") + Bool(available));
    return available;
}

void AdsSdk::ShowRewardedVideo() {
    Write("showRewardedVideo");
    if (!rewarded.IsReady() || shown != ShownAd::None)
        return;
    rewarded.Reset();
    countdown = rewardedVideoSeconds;
    Show(ShownAd::RewardedVideo);
}

void AdsSdk::OnApplicationPause(bool paused) {
    Write(std::string("applicationPause ") + Bool(paused));
}

AdsSubscription AdsSdk::Subscribe(AdsEvent event, const void* owner, AdsSubscribers::Handler handler) {
    const AdsSubscribers::Added added = subscribers.Add(event, owner, std::move(handler));
    // An owner that was already subscribed adds no second log line.
    if (added.added)
        Write("subscribe " + std::string(AdsEventName(event)));
    return added.subscription;
}

AdsSubscription AdsSdk::SubscribeInterstitialClosed(const void* owner, std::function<void()> handler) {
    return Subscribe(AdsEvent::InterstitialClosed, owner,
                     [handler = std::move(handler)](const AdsEventArgs&) { handler(); });
}

AdsSubscription AdsSdk::SubscribeRewardedAvailability(const void* owner, std::function<void(bool)> handler) {
    return Subscribe(AdsEvent::RewardedAvailability, owner,
                     [handler = std::move(handler)](const AdsEventArgs& args) { handler(args.available); });
}

AdsSubscription AdsSdk::SubscribeRewarded(const void* owner,
                                          std::function<void(const AdPlacement&)> handler) {
    return Subscribe(AdsEvent::Rewarded, owner, [handler = std::move(handler)](const AdsEventArgs& args) {
        handler(args.placement ? *args.placement : AdPlacement{});
    });
}

void AdsSdk::Unsubscribe(AdsSubscription subscription) {
    subscribers.Remove(subscription);
}

bool AdsSdk::Fills() {
    // Always draw, so the stream's use does not depend on the fill switch.
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // The draw is at least 0 and below 1, so a fill of 0 never succeeds and a fill of 1 succeeds
    // whenever filling is enabled.
    return fillEnabled && draw < settings.fill;
}

void AdsSdk::ResolveDue() {
    // The fixed order decides which slot gets which draw when several come due together, so
    // changing it changes the outcome for a given seed.
    for (AdLoad* load : {&banner, &interstitial, &rewarded})
        if (load->IsDue())
            load->Resolve(Fills());
    ReportRewardedAvailability();
}

void AdsSdk::ReportRewardedAvailability() {
    // While a video is shown the game has not yet heard that it is used up; that comes on close.
    if (shown == ShownAd::RewardedVideo)
        return;
    const bool available = rewarded.IsReady();
    if (available != rewardedReported) {
        rewardedReported = available;
        Queue(AdsEvent::RewardedAvailability, available);
    }
}

void AdsSdk::Advance(double unscaledSeconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!(unscaledSeconds > 0.0) || !std::isfinite(unscaledSeconds))
        return;
    // Loads first, so a video reloaded when this step's countdown ends waits its whole latency.
    for (AdLoad* load : {&banner, &interstitial, &rewarded})
        load->Advance(unscaledSeconds);
    ResolveDue();
    if (shown == ShownAd::RewardedVideo) {
        countdown -= unscaledSeconds;
        if (countdown <= countdownTolerance)
            FinishRewardedVideo();
    }
}

void AdsSdk::DeliverEvents() {
    // Handlers may queue more (a close handler that shows the next ad): those wait a frame.
    std::vector<Queued> due;
    due.swap(queue);
    // Handlers get a pointer to this local, valid only during the delivery.
    const AdPlacement placement;
    for (const Queued& q : due) {
        std::string line = "event " + std::string(AdsEventName(q.event));
        if (q.event == AdsEvent::RewardedAvailability)
            line += std::string(" ") + Bool(q.available);
        // Logged before the handlers run, so SDK calls they make appear after the event that
        // caused them.
        Write(std::move(line));
        subscribers.Raise(q.event, {q.available, &placement});
    }
}

void AdsSdk::Show(ShownAd ad) {
    // Set before the handler runs, so IsHolding already answers true when the handler is told.
    shown = ad;
    if (applicationPause)
        applicationPause(true);
}

bool AdsSdk::Close() {
    switch (shown) {
    case ShownAd::None:
        return false;
    case ShownAd::Interstitial:
        // Queued, not raised here, so subscribers hear of the closing after the pause has been
        // lifted.
        Queue(AdsEvent::InterstitialClosed);
        CloseShown();
        return true;
    case ShownAd::RewardedVideo:
        FinishRewardedVideo();
        return true;
    }
    return false;
}

// Both the countdown's end and Close come here, so closing early pays the reward too. The ad must
// be closed before availability is reported, because ReportRewardedAvailability stays silent while
// a video is shown. With a latency above 0 the game gets the reward first, then availability
// false; with latency 0 and an immediate fill, availability never changed and only the reward is
// queued.
void AdsSdk::FinishRewardedVideo() {
    countdown = 0.0;
    Queue(AdsEvent::Rewarded);
    CloseShown();
    if (rewarded.Begin(settings.latency))
        ResolveDue();
    ReportRewardedAvailability();
}

void AdsSdk::CloseShown() {
    shown = ShownAd::None;
    if (applicationPause)
        applicationPause(false);
}

AdsOverlay AdsSdk::Overlay() const {
    // The countdown is clamped at 0 for the UI, and a loaded banner counts as displayed unless it
    // was hidden.
    return {shown, shown == ShownAd::RewardedVideo ? std::max(countdown, 0.0) : 0.0,
            banner.IsReady() && !bannerHidden};
}

} // namespace s30
