#pragma once
// An ordered list of AdReward subscribers with event semantics: Add appends (the same pairing may be
// added more than once), Remove takes out the last entry of the same pairing, and Raise calls every
// entry once in list order. Raise works on the list as it was when raising began, so a subscriber
// added or removed by a handler changes the next raising, not this one.
#include <cstddef>
#include <vector>

#include "monetisation/AdReward.h"

namespace s30 {

class AdRewardEvent {
public:
    void Add(AdReward subscriber);
    // Returns whether a matching entry was there.
    bool Remove(const AdReward& subscriber);
    void Raise() const;

    std::size_t Count() const { return subscribers.size(); }
    bool Empty() const { return subscribers.empty(); }

private:
    std::vector<AdReward> subscribers;
};

} // namespace s30
