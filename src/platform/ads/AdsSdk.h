#pragma once
// The simulated ad mediation SDK: there is no network, so it serves test ads with the operations
// and events the game's ad service calls. Loads fill by chance (the settings' fill, drawn from the
// random stream the caller seeds) after the settings' latency. Time is given by the engine:
// Advance(unscaled seconds) runs latencies and the rewarded video's countdown, and events are
// queued until DeliverEvents, which the engine calls on the main thread in the next frame.
//
// Invariants:
// - At most one full-screen ad is shown; while it is, IsHolding() is true (the engine holds game
//   frames) and the application-pause handler has been told true; it is told false on close.
// - A rewarded video is watched to its end: the countdown completes, `rewarded` is queued, then it
//   closes. The SDK fetches rewarded videos by itself after Init and after each one is watched, and
//   queues rewardedAvailability only when the availability changes. Interstitials load only when
//   the game asks. A load that does not fill stays unfilled; switching fill off keeps ads already
//   loaded.
// - Every call and every delivered event is written to the log, in the forms of the console's
//   `ads log`; the application key is written there and nowhere else.
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/AdLoad.h"
#include "platform/ads/AdsEvent.h"
#include "platform/ads/AdsOverlay.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/AdsSubscribers.h"
#include "platform/engine/EntryLog.h"

namespace s30 {

enum class BannerPosition { Top, Bottom };

class AdsSdk {
public:
    // Seconds a rewarded video plays before it pays out.
    static constexpr double rewardedVideoSeconds = 5.0;

    AdsSdk(AdsSettings settings, std::mt19937 random);

    // The SDK operations the game calls.
    void Init(std::string_view appKey, const std::vector<std::string>& units);
    void LoadBanner(BannerPosition position);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitial();
    bool IsInterstitialReady();
    void ShowInterstitial();
    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo();
    void OnApplicationPause(bool paused);

    // Subscriptions; an owner already subscribed to the event gets its existing subscription back.
    AdsSubscription SubscribeInterstitialClosed(const void* owner, std::function<void()> handler);
    AdsSubscription SubscribeRewardedAvailability(const void* owner, std::function<void(bool)> handler);
    AdsSubscription SubscribeRewarded(const void* owner, std::function<void(const AdPlacement&)> handler);
    void Unsubscribe(AdsSubscription subscription);
    std::size_t SubscriberCount(AdsEvent event) const { return subscribers.Count(event); }

    // The engine's side.
    // Told true when a full-screen ad appears and false when it closes, at once; the engine
    // forwards it to the game as OnApplicationPause.
    void SetApplicationPauseHandler(std::function<void(bool)> handler) {
        applicationPause = std::move(handler);
    }
    void Advance(double unscaledSeconds);
    void DeliverEvents();
    // Closes the full-screen ad (a rewarded video plays out first); false when none is shown.
    bool Close();
    bool IsHolding() const { return shown != ShownAd::None; }
    AdsOverlay Overlay() const;

    void SetFillEnabled(bool enabled) { fillEnabled = enabled; }
    bool FillEnabled() const { return fillEnabled; }
    const AdsSettings& Settings() const { return settings; }

    const std::vector<std::string>& Log() const { return log.Entries(); }
    void ClearLog() { log.Clear(); }
    // 0 keeps the whole log (the default); otherwise only its latest `count` lines.
    void KeepLatestLog(std::size_t count) { log.KeepLatest(count); }

private:
    struct Queued {
        AdsEvent event;
        bool available = false;
    };

    AdsSubscription Subscribe(AdsEvent event, const void* owner, AdsSubscribers::Handler handler);
    void Write(std::string line) { log.Add(std::move(line)); }
    void Queue(AdsEvent event, bool available = false) { queue.push_back({event, available}); }
    bool Fills();
    void ResolveDue();
    void ReportRewardedAvailability();
    void Show(ShownAd ad);
    void FinishRewardedVideo();
    void CloseShown();

    AdsSettings settings;
    std::mt19937 random;
    bool fillEnabled = true;

    AdLoad banner;
    bool bannerHidden = false;
    AdLoad interstitial;
    AdLoad rewarded;
    bool rewardedReported = false; // the availability the game last heard of

    ShownAd shown = ShownAd::None;
    double countdown = 0.0;

    std::vector<Queued> queue;
    AdsSubscribers subscribers;
    std::function<void(bool)> applicationPause;
    EntryLog<std::string> log;
};

} // namespace s30
