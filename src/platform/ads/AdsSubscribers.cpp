/*
 * Keeps handlers in one list across events, in the order they were added, each under an id from a
 * counter that Add advances. Raise copies the matching handlers first, then looks up each id in
 * the live list just before calling it.
 */
#include "platform/ads/AdsSubscribers.h"

#include <algorithm>

namespace s30 {

std::string_view AdsEventName(AdsEvent event) {
    switch (event) {
    case AdsEvent::InterstitialClosed:
        return "interstitialClosed";
    case AdsEvent::RewardedAvailability:
        return "rewardedAvailability";
    case AdsEvent::Rewarded:
        return "rewarded";
    }
    return "interstitialClosed";
}

AdsSubscribers::Added AdsSubscribers::Add(AdsEvent event, const void* owner, Handler handler) {
    // A null owner skips this search, so anonymous handlers are never merged.
    if (owner) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.event == event && e.owner == owner; });
        if (it != entries.end())
            return {{it->id}, false};
    }
    // The counter is raised before use, so ids start at 1 and are not reused after a removal.
    entries.push_back({event, owner, ++lastId, std::move(handler)});
    return {{lastId}, true};
}

bool AdsSubscribers::Remove(AdsSubscription subscription) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == subscription.id; });
    // Id 0 is never issued, so a default or empty subscription removes nothing.
    if (subscription.id == 0 || it == entries.end())
        return false;
    entries.erase(it);
    return true;
}

bool AdsSubscribers::Contains(std::uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
}

void AdsSubscribers::Raise(AdsEvent event, const AdsEventArgs& args) {
    // The handlers are copied because a call may add or remove entries, which would invalidate
    // iterators into the live list.
    std::vector<std::pair<std::uint64_t, Handler>> snapshot;
    for (const Entry& e : entries)
        if (e.event == event)
            snapshot.emplace_back(e.id, e.handler);
    for (const auto& [id, handler] : snapshot)
        if (Contains(id) && handler)
            handler(args);
}

std::size_t AdsSubscribers::Count(AdsEvent event) const {
    return std::size_t(
        std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.event == event; }));
}

} // namespace s30
