/*
 * Posted problems stay in one growing list, with an index marking the oldest undismissed one;
 * keeping dismissed entries is what stops a kind from being queued twice.
 */
#include "platform/prefs/RecordNotices.h"

#include <algorithm>

namespace s30 {

void RecordNotices::Post(RecordProblem problem) {
    if (std::find(posted.begin(), posted.end(), problem) == posted.end()) {
        posted.push_back(problem);
    }
}

std::optional<RecordProblem> RecordNotices::Next() const {
    if (dismissed < posted.size()) {
        return posted[dismissed];
    }
    return std::nullopt;
}

void RecordNotices::Dismiss() {
    if (dismissed < posted.size()) {
        ++dismissed;
    }
}

} // namespace s30
