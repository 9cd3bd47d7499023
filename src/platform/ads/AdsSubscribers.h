#pragma once
// The handlers subscribed to the SDK's events, in subscription order per event. A subscriber is
// an owner (the address of the object whose handler it is): subscribing an owner that already has
// a handler on an event changes nothing and hands back its existing subscription. A null owner is
// anonymous and always adds. Raising calls a snapshot of the list, so handlers may subscribe and
// unsubscribe while it runs; one dropped meanwhile is not called.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ads/AdsEvent.h"

namespace s30 {

class AdsSubscribers {
public:
    using Handler = std::function<void(const AdsEventArgs&)>;

    struct Added {
        AdsSubscription subscription;
        bool added = false; // false when the owner was already subscribed
    };

    Added Add(AdsEvent event, const void* owner, Handler handler);
    // Returns whether the subscription was there.
    bool Remove(AdsSubscription subscription);
    void Raise(AdsEvent event, const AdsEventArgs& args);
    std::size_t Count(AdsEvent event) const;

private:
    struct Entry {
        AdsEvent event;
        const void* owner;
        std::uint64_t id;
        Handler handler;
    };

    bool Contains(std::uint64_t id) const;

    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
};

} // namespace s30
