/*
 * Keeps subscribers in a vector that is appended to, searched from the back for removal and copied
 * for raising.
 */
#include "monetisation/AdRewardEvent.h"

#include <utility>

namespace s30 {

void AdRewardEvent::Add(AdReward subscriber) {
    subscribers.push_back(std::move(subscriber));
}

bool AdRewardEvent::Remove(const AdReward& subscriber) {
    for (auto it = subscribers.rbegin(); it != subscribers.rend(); ++it) {
        if (it->SamePairing(subscriber)) {
            // base() lies one past the element a reverse iterator refers to, hence std::next: for
            // the last of three entries this erases index 2.
            subscribers.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

void AdRewardEvent::Raise() const {
    // Iterating the member itself would break when a handler's Add reallocates it.
    const std::vector<AdReward> snapshot = subscribers;
    for (const AdReward& subscriber : snapshot) {
        if (subscriber.call) {
            subscriber.call();
        }
    }
}

} // namespace s30
